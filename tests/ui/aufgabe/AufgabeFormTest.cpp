// For teachers in the window: opening a task, checking the table against it,
// the protocol exported, copied and printed.
#include "FormFixture.h"
#include "TestSupport.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/aufgabe/AufgabeUnit.h"
#include "ui/widgets/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <tuple>

namespace {

// With a program that adds 950 and 951 into 952, the first two cases pass (3 + 4 = 7, -5 + 5 = 0).
// The third asks for AC = 3 after 1 + 1 and therefore fails, so that one task shows both outcomes.
// The template's name is relative: OpenTask writes start.asm beside the task.
const char* const kSummeTask = "titel = \"Summe zweier Zahlen\"\n"
                               "text = \"Addiere 950 und 951, schreibe die Summe nach 952.\"\n"
                               "schritte = 50\nvorlage = \"start.asm\"\n"
                               "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
                               "[[fall]]\nvorher = { 950 = -5, 951 = 5 }\nnachher = { 952 = 0 }\n"
                               "[[fall]]\nvorher = { 950 = 1, 951 = 1 }\nnachher = { AC = 3 }\n";

// The cells from 900 on, command and operand in turn: load 950, add 951, store into 952.
const QStringList kSumme = {"MOV 1", "950", "ADD 1", "951", "STO", "952"};

class AufgabeFormTest : public FormTest {
protected:
    // Writes the bytes as they stand, so the \r\n and the bytes above 127 in the tests arrive
    // unchanged, and replaces an earlier file of that name. The stream is a temporary, closed at
    // the end of its statement, so the file is complete when the path is returned.
    QString File(const QString& name, const std::string& bytes)
    {
        const QString path = folder_.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }
    // A file that cannot be opened reads as an empty string, which then fails the caller's
    // comparison.
    static std::string Bytes(const QString& path)
    {
        std::ifstream in(path.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Opens the task through the menu, beside its starting program; the answers record any box.
    TModalAnswers OpenTask(const std::string& task, const std::string& start = "Inhalt\r\nMOV 1\r\n950\r\n\r\n\r\n")
    {
        // The starting program has to be there before the task is opened, since the task names it.
        File(QStringLiteral("start.asm"), start);
        TModalAnswers answers;
        // The file name is queued before the menu is chosen, because the file dialog opens and is
        // answered inside While.
        answers.FileNames({File(QStringLiteral("summe.aufgabe"), task)}).While([&] {
            Choose("AufgabeMenu", "AufgabeOeffnenAction");
        });
        return answers;
    }
    // The texts as the view's model shows them, over all of its columns: case, outcome, place,
    // wanted and found value.
    QStringList ResultRow(int row) const
    {
        const QAbstractItemModel* model = Control<QTableView>("ErgebnisView")->model();
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    // The window exists before a task is opened, hidden; tests use it then to measure it or to see
    // that it stayed closed.
    TAufgabeForm* AufgabeWindow() const { return Control<TAufgabeForm>("AufgabeForm"); }

    // Removed with its files when the test ends, so the tests can use the same names without
    // meeting each other's files.
    QTemporaryDir folder_;
};

TEST_F(AufgabeFormTest, OpeningShowsTheTaskBesideTheWindowAndLoadsTheTemplateIntoAnEmptyTable)
{
    // Without a task there is nothing to check against; the action is enabled further down, once
    // one is open.
    EXPECT_FALSE(Control<QAction>("PruefenAction")->isEnabled());
    // No box at all: loading the template into an empty table asks nothing.
    EXPECT_TRUE(OpenTask(kSummeTask).Boxes().empty());
    ASSERT_TRUE(AufgabeWindow()->isVisible());
    // To the right of the main window, as far as the screen allows.
    const QRect screen = form_->screen()->availableGeometry();
    EXPECT_GT(AufgabeWindow()->frameGeometry().left(), form_->frameGeometry().left());
    // Either clear of the main window, or, where the screen is too narrow for that, at least not
    // beyond its right edge.
    EXPECT_TRUE(AufgabeWindow()->frameGeometry().left() > form_->frameGeometry().right()
                || AufgabeWindow()->frameGeometry().right() <= screen.right());
    EXPECT_EQ(AufgabeWindow()->TitelLabel->text(), "Summe zweier Zahlen");
    EXPECT_EQ(AufgabeWindow()->TextLabel->text(), "Addiere 950 und 951, schreibe die Summe nach 952.");
    EXPECT_EQ(Cell(1, 1), "MOV 1");
    EXPECT_EQ(Cell(1, 2), "950");
    // The template's five lines, the heading \"Inhalt\" and the two empty ones at the end
    // included.
    EXPECT_EQ(Table().RowCount(), 5);
    EXPECT_TRUE(Control<QAction>("PruefenAction")->isEnabled());
    EXPECT_EQ(AufgabeWindow()->ErgebnisView->accessibleName(), "Ergebnistabelle");
    EXPECT_EQ(AufgabeWindow()->PruefenButton->accessibleName(), QStringLiteral("Prüfen"));
}

// A task that asks for its first steps to be predicted switches the mode on
// and scores those steps only.
TEST_F(AufgabeFormTest, ATaskThatAsksForPredictionsShowsTheirScore)
{
    // The key goes in front of the task's text, because after a [[fall]] head it would belong to
    // that case. The program takes 3, adds 4 and stores the 7, so the right predictions are 902
    // and 3, then 904 and 7.
    OpenTask("vorhersage = 2\n" + std::string(kSummeTask), "Inhalt\r\nMOV 0\r\n3\r\nADD 0\r\n4\r\nSTO\r\n952\r\n");
    EXPECT_TRUE(Control<QAction>("VorhersageAction")->isChecked());
    const QLabel* stand = AufgabeWindow()->VorhersageLabel;
    EXPECT_TRUE(stand->isVisible());
    EXPECT_EQ(stand->text(), "Vorhersage der ersten 2 Schritte: mit Einzelschritt (F8) beginnen");
    Key(Qt::Key_F8);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "VorhersageBzEdit");
    Type("902");
    Key(Qt::Key_Tab);
    Type("3");
    Key(Qt::Key_Return);
    EXPECT_EQ(stand->text(), "Vorhersage der ersten 2 Schritte: 1 von 1 richtig");
    // Typed without a click: after the first prediction the focus must be back in the field for
    // BZ.
    Type("904");
    Key(Qt::Key_Tab);
    // Wrong on purpose, as 3 + 4 is 7: the step counts as scored but not as right.
    Type("8");
    Key(Qt::Key_Return);
    EXPECT_EQ(stand->text(), "Vorhersage der ersten 2 Schritte: 1 von 2 richtig");
    EXPECT_FALSE(Control<QWidget>("VorhersageBzEdit")->isEnabled()) << "the third step is no part of it";
    // The third step is taken from the menu action. The protocol then has 4 rows, the start and
    // three steps, while the score stays at the two steps the task asked for.
    Control<QAction>("EinzelschrittAction")->trigger();
    EXPECT_EQ(ProtokollRows(), 4);
    EXPECT_EQ(stand->text(), "Vorhersage der ersten 2 Schritte: 1 von 2 richtig");
    Control<QAction>("VorhersageAction")->trigger();
    EXPECT_EQ(stand->text(),
              QString::fromUtf8("Vorhersage der ersten 2 Schritte: „Vorhersage“ im Menü „Ablauf“ einschalten"));
    // Switched on again, so that the check after the next task can tell that opening it switched
    // the mode off.
    Control<QAction>("VorhersageAction")->trigger();

    OpenTask(kSummeTask);
    EXPECT_TRUE(AufgabeWindow()->VorhersageLabel->isHidden()) << "a task without predictions shows no score";
    EXPECT_FALSE(Control<QAction>("VorhersageAction")->isChecked()) << "the last task's predictions ended with it";
}

TEST_F(AufgabeFormTest, TheTaskWindowGrowsWithTheZoomOpenedBeforeOrAfter)
{
    // Measured at 100 % on the window before it was ever shown; the last lines of the test compare
    // with these values again.
    const int textHeight = AufgabeWindow()->TextLabel->fontMetrics().height();
    const int titleHeight = AufgabeWindow()->TitelLabel->fontMetrics().height();
    const QSize size = AufgabeWindow()->size();
    form_->Ansicht().SetZoom(200);
    OpenTask(kSummeTask);
    // The 2 pixels allow for the rounding of font heights, which need not double exactly.
    EXPECT_GE(AufgabeWindow()->TextLabel->fontMetrics().height(), 2 * textHeight - 2);
    EXPECT_GE(AufgabeWindow()->TitelLabel->fontMetrics().height(), 2 * titleHeight - 2);
    EXPECT_GE(AufgabeWindow()->PruefenButton->fontMetrics().height(), 2 * textHeight - 2);
    EXPECT_GE(AufgabeWindow()->ErgebnisView->horizontalHeader()->fontMetrics().height(), 2 * textHeight - 2);
    // Twice as large, unless the screen is smaller: then it shrinks to fit it.
    const QRect screen = form_->screen()->availableGeometry();
    // What the window's frame adds around its contents; the contents can grow to the screen less
    // this.
    const QSize frame = AufgabeWindow()->frameGeometry().size() - AufgabeWindow()->size();
    EXPECT_EQ(AufgabeWindow()->size(), (size * 2).boundedTo(screen.size() - frame));
    EXPECT_TRUE(screen.contains(AufgabeWindow()->frameGeometry()));

    form_->Ansicht().SetZoom(100);
    EXPECT_EQ(AufgabeWindow()->TextLabel->fontMetrics().height(), textHeight);
    EXPECT_EQ(AufgabeWindow()->TitelLabel->fontMetrics().height(), titleHeight);
    // Back to the exact size even if the screen had cut the larger one: the design is the base,
    // not the last size shown.
    EXPECT_EQ(AufgabeWindow()->size(), size);
}

TEST_F(AufgabeFormTest, TheTemplateDoesNotReplaceAProgram)
{
    // A table that holds a program keeps it; the task opens all the same, but its template is left
    // out.
    TypeProgram({"MOV 0", "5"});
    OpenTask(kSummeTask);
    EXPECT_EQ(Cell(1, 1), "MOV 0");
    EXPECT_EQ(Cell(1, 2), "5");
}

// The starting program is a load: what a step back of an earlier run would
// write back belongs to the program that was there before.
TEST_F(AufgabeFormTest, TheTemplateEndsTheRunSoThatNoStepBackSpoilsIt)
{
    // The run writes 1 into 903, the table's row 4, so it has a write that a step back could undo.
    TypeProgram({"SET 1", "903"});
    Click("AblaufButton");
    ASSERT_EQ(Cell(1, 4), "1");
    // The cells are emptied by hand, not with \"Neu\", so the table is empty enough for the
    // template while the program itself has not dropped the run. Row 3 was never filled.
    for (int row : {1, 2, 4}) {
        PressCell(row);
        Key(Qt::Key_Escape);
        Key(Qt::Key_F2);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Return);
        ASSERT_EQ(Cell(1, row), "") << row;
    }
    File(QStringLiteral("start.asm"), "Inhalt\r\nMOV 1\r\n950\r\nADD 1\r\n951\r\n");
    const QString task = File(QStringLiteral("summe.aufgabe"), kSummeTask);
    TModalAnswers().FileNames({task}).While([&] { Choose("AufgabeMenu", "AufgabeOeffnenAction"); });
    // The template puts its own text, 951, into the very cell that the earlier run wrote.
    ASSERT_EQ(Cell(1, 4), "951");

    // If the old run were still there, this step back would put the former, empty content of 903
    // over the template's 951.
    Key(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Cell(1, 4), "951");
    EXPECT_EQ(Cell(1, 1), "MOV 1");
}

// The starting program replaces the table as a whole. Loaded as the
// program before it was, it comes to as many writes as that one, which is
// what the last run saw: the next run must still run what the table shows.
TEST_F(AufgabeFormTest, ARunAfterTheTemplateRunsTheTemplate)
{
    // Two cells, as many as the template below, so that counting writes cannot tell the two
    // programs apart.
    const QString program = File(QStringLiteral("fuenf.asm"), "Inhalt\r\nMOV 0\r\n5\r\n");
    TModalAnswers().FileNames({program}).While([&] { Click("LadenSpeedButton"); });
    Click("AblaufButton");
    ASSERT_EQ(ProtokollText(ProtokollRows() - 1, 2), "5");
    // The template is loaded into an empty table only, so this click has to clear it first; the
    // check for 7 below shows that the template did go in.
    Click("ResetButton");
    File(QStringLiteral("start.asm"), "Inhalt\r\nMOV 0\r\n7\r\n");
    const QString task = File(QStringLiteral("summe.aufgabe"), kSummeTask);
    TModalAnswers().FileNames({task}).While([&] { Choose("AufgabeMenu", "AufgabeOeffnenAction"); });
    ASSERT_EQ(Cell(1, 2), "7");

    Click("AblaufButton");
    // The row of the start and one step. A run of the earlier program would have the same two
    // rows, which is why the value in the next line decides.
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(ProtokollText(1, 2), "7");
}

TEST_F(AufgabeFormTest, ABadTaskGetsOneErrorBoxAndChangesNothing)
{
    // A good task comes first, so that there is an open task which the bad one could wrongly
    // replace.
    OpenTask(kSummeTask);
    TypeProgram({"MOV 0", "5"});
    // The address 899 stands in the third line of this text, which is the line the message has to
    // name.
    const TModalAnswers answers = OpenTask("titel = \"t\"\n[[fall]]\nvorher = { 899 = 1 }\nnachher = { AC = 1 }\n");
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "summe.aufgabe, Zeile 3: die Adresse 899 liegt unter 900, der ersten Zelle.");
    EXPECT_EQ(answers.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(AufgabeWindow()->TitelLabel->text(), "Summe zweier Zahlen"); // the task before stays open
    EXPECT_EQ(Cell(1, 1), "MOV 0");
}

TEST_F(AufgabeFormTest, AFifoIsRefusedRatherThanReadForEver)
{
    const QString fifo = folder_.filePath(QStringLiteral("rohr.aufgabe"));
    // Nothing writes to this FIFO, so a plain open for reading would wait without end. The file's
    // kind has to be looked at before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TModalAnswers answers;
    answers.FileNames({fifo}).While([&] { Choose("AufgabeMenu", "AufgabeOeffnenAction"); });
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Dateizugriff verweigert.");
    // No task was open before, and the refused one must not bring up an empty window.
    EXPECT_FALSE(AufgabeWindow()->isVisible());
}

TEST_F(AufgabeFormTest, CheckShowsTheResultsAndLeavesTableProtocolAndSettingsAlone)
{
    // Run in the window, the program stops at the empty cell 950.
    TypeProgram(kSumme);
    // A setting that differs from its default, so the checks after the test run can see whether it
    // was put back.
    Control<QCheckBox>("Speicher1CheckBox")->setChecked(true);
    // The run may stop with a box, which TModalAnswers answers; otherwise the click would not
    // return.
    TModalAnswers().While([&] { Click("AblaufButton"); });
    // Just the row of the start: the first command already reads the empty cell 950.
    ASSERT_EQ(ProtokollRows(), 1);
    OpenTask(kSummeTask);
    // Hidden, so that F6 has to bring the window back by itself.
    AufgabeWindow()->hide();

    Key(Qt::Key_F6);
    ASSERT_TRUE(AufgabeWindow()->isVisible()); // shown again with the results
    // Passed cases leave the columns for place and values empty. The failed one names its starting
    // values and shows AC with 3 wanted and 2 found.
    EXPECT_EQ(ResultRow(0), QStringList({"1", "bestanden", "", "", ""}));
    EXPECT_EQ(ResultRow(1), QStringList({"2", "bestanden", "", "", ""}));
    EXPECT_EQ(ResultRow(2), QStringList({"3 (950 = 1, 951 = 1)", "nicht bestanden", "AC", "3", "2"}));
    EXPECT_EQ(AufgabeWindow()->ZusammenfassungLabel->text(), QStringLiteral("2 von 3 Fällen bestanden."));

    // The three cases ran elsewhere: the protocol still has the one row of the run in the window,
    // and its caption still names 901, the first slot's address.
    EXPECT_EQ(ProtokollRows(), 1);
    EXPECT_EQ(ProtokollCaption(3), "901");
    // The cells that the cases fill and write must still be empty in the table.
    for (int32_t address : {950, 951, 952})
        EXPECT_EQ(Cell(1, coretest::RowOf(address)), "") << address;
    EXPECT_EQ(Cell(1, 1), "MOV 1");
    EXPECT_TRUE(Control<QCheckBox>("Speicher1CheckBox")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("BegrenzerCheckBox")->isChecked());

    // Mended in the table, checked again from the task window.
    PressCell(3);
    Key(Qt::Key_Escape);
    // Row 3 is the cell 902, where ADD 1 becomes SUB 1. The first case then gives 3 - 4 = -1 where
    // 7 is wanted, which proves that the button checks the table as it is now and not as it was at
    // the last check.
    Type(QStringLiteral("SUB 1"));
    Key(Qt::Key_Return);
    QTest::mouseClick(AufgabeWindow()->PruefenButton, Qt::LeftButton);
    EXPECT_EQ(ResultRow(0), QStringList({"1 (950 = 3, 951 = 4)", "nicht bestanden", "952", "7", "-1"}));
}

// The watch slots that were off leave no empty columns in the table.
TEST_F(AufgabeFormTest, ExportWritesTheProtocolAsCsvWithoutTheSlotsThatWereOff)
{
    TypeProgram({"MOV 0", "-7", "STO", "950"});
    // The second slot is used while the first is off, so a column for the wrong slot, or an empty
    // one in front, would show.
    Control<TSpinEdit>("Speicher2SpinEdit")->SetValue(950);
    const struct {
        const char* name;
        bool second;
        // The exact bytes: the UTF-8 byte order mark, semicolons, \r\n. A watched cell shows its
        // content after the step, so 950 is empty until the second step stores -7.
        std::string bytes;
    } cases[] = {
        {"the second slot on", true, "\xEF\xBB\xBFSchritt;BZ;AC;950\r\n0;;0;\r\n1;900;-7;\r\n2;902;-7;-7\r\n"},
        {"no slot on", false, "\xEF\xBB\xBFSchritt;BZ;AC\r\n0;;0\r\n1;900;-7\r\n2;902;-7\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Control<QCheckBox>("Speicher2CheckBox")->setChecked(c.second);
        // Runs again after the box has changed, because the protocol's columns are those that were
        // on for its run.
        Click("AblaufButton");
        // Named without an ending: the export adds .csv, and Bytes looks for that name. The second
        // case writes over the first one's file.
        const QString path = folder_.filePath(QStringLiteral("protokoll"));
        TModalAnswers().FileNames({path}).While([&] { Choose("DateiMenu", "ProtokollExportierenAction"); });
        EXPECT_EQ(Bytes(path + ".csv"), c.bytes);
    }
}

TEST_F(AufgabeFormTest, CtrlCCopiesTheSelectedRowAndTheContextMenuTheWholeProtocol)
{
    TypeProgram({"MOV 0", "-7", "ADD 0", "2"});
    Click("AblaufButton");
    auto* list = Control<QAbstractItemView>("AblaufListView");
    list->setFocus();
    // A click into the row of step 1 selects it, and the list has the focus, so that Ctrl+C
    // reaches it and not the table.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 1)).center());
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // A single row keeps the list's six columns, the three unused slots as empty fields; the whole
    // protocol below leaves them out and adds the captions.
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t900\t-7\t\t\t\n");

    const QPoint at = list->visualRect(list->model()->index(0, 1)).center();
    // The event is sent to the viewport directly. It is used again further down, as its position
    // in row 0 stays valid.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &menuEvent);
    auto* menu = list->findChild<QMenu*>(QStringLiteral("ProtokollKontextMenu"));
    ASSERT_NE(menu, nullptr);
    // The menu shows without blocking, so the test waits until it is visible before it clicks on
    // the action's place in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    auto* copyAll = menu->findChild<QAction*>(QStringLiteral("GanzesProtokollKopierenAction"));
    ASSERT_NE(copyAll, nullptr);
    EXPECT_EQ(copyAll->text(), "Ganzes Protokoll kopieren");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyAll).center());
    EXPECT_EQ(QApplication::clipboard()->text(), "Schritt\tBZ\tAC\n0\t\t0\n1\t900\t-7\n2\t902\t-5\n");

    // A tab or escape of a watched cell adds no field to the copy: it shows
    // as kelvaro-run prints it. The list itself shows the text as it is.
    const QString program = File(QStringLiteral("tab.asm"), "Inhalt\r\nMOV 0\r\n1\r\n\r\na\tb\x1B\x81\r\n");
    TModalAnswers().FileNames({program}).While([&] { Click("LadenSpeedButton"); });
    Control<QCheckBox>("Speicher1CheckBox")->setChecked(true);
    // 903 is the fourth cell, the one with the tab and the escape. The empty cell 902 ends the run
    // after one step, which makes the 2 rows.
    Control<TSpinEdit>("Speicher1SpinEdit")->SetValue(903);
    Click("AblaufButton");
    ASSERT_EQ(list->model()->rowCount(), 2);
    // The byte 0x81 of the file shows as the character U+0081: loading maps it to the same number.
    EXPECT_EQ(list->model()->index(1, 3).data().toString(), QStringLiteral("a\tb\x1B\u0081"));
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 1)).center());
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // The tab inside the cell becomes the four characters \\x09, so the copied row still splits
    // into six fields.
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t900\t1\ta\\x09b\\x1B\\x81\t\t\n");
    QApplication::sendEvent(list->viewport(), &menuEvent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyAll).center());
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Schritt\tBZ\tAC\t903\n0\t\t0\ta\\x09b\\x1B\\x81\n1\t900\t1\ta\\x09b\\x1B\\x81\n");
}

TEST_F(AufgabeFormTest, PrintOpensThePreview)
{
    TypeProgram({"MOV 0", "1"});
    Click("AblaufButton");
    QString seen;
    TModalAnswers()
        .OnDialog([&](QWidget* dialog) {
            // Stays empty if no dialog opens, and the comparison after While then fails. Escape
            // closes the preview, without which While would not return.
            seen = dialog->objectName();
            EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(dialog), nullptr);
            QTest::keyClick(dialog, Qt::Key_Escape);
        })
        .While([&] { Key(Qt::Key_P, Qt::ControlModifier); });
    EXPECT_EQ(seen, "DruckVorschau");
}

// The PDF's text page by page, as pdftotext reads it back.
QStringList PdfPages(const QString& path)
{
    QProcess pdftotext;
    // The option -layout keeps columns that stand side by side on one line of text, and the last
    // argument, -, sends the text to the standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // Each page ends with a form feed, so splitting leaves an empty piece after the last page,
    // which must not count as one.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Every page ends with its number and the number of pages.
void ExpectPageFeet(const QStringList& pages)
{
    for (int page = 0; page < pages.size(); ++page) {
        // Page numbers start at 1 and the list at 0. The comparison uses simplified text, where
        // runs of blanks and line ends have become single blanks.
        const QString foot = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size());
        EXPECT_TRUE(pages[page].simplified().endsWith(foot)) << foot.toStdString() << "\nin: "
                                                              << pages[page].simplified().right(200).toStdString();
    }
}

TEST_F(AufgabeFormTest, PdfHasTheHeadTheListingTheSettingsAndTheProtocol)
{
    const QString program = File(QStringLiteral("summe.asm"), "Inhalt\r\nMOV 0\r\n5\r\nADD 0\r\n2\r\nSTO\r\n952\r\n");
    TModalAnswers().FileNames({program}).While([&] { Click("LadenSpeedButton"); });
    Control<QCheckBox>("Speicher1CheckBox")->setChecked(true);
    Control<TSpinEdit>("Speicher1SpinEdit")->SetValue(952);
    Click("AblaufButton");
    const QString pdf = folder_.filePath(QStringLiteral("ablauf.pdf"));
    TModalAnswers().FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });

    const QStringList pages = PdfPages(pdf);
    // So short a program and protocol must share a single sheet.
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0].simplified();
    // The parts are written with single blanks, as in the simplified text, and an empty cell
    // leaves no trace: \"1 900 5\" is step, BZ and AC with 952 still empty, \"3 904 7 7\" the step
    // that stored 7 there.
    for (const QString& part : {QStringLiteral("Programm: summe.asm"), QStringLiteral("Datum: ")
                                    + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                                QStringLiteral("Name: ____"), QStringLiteral("Klasse: ____"),
                                QStringLiteral("HS Inhalt 900 MOV 0 901 5 902 ADD 0 903 2 904 STO 905 952"),
                                QStringLiteral("Begrenzer: aus (höchstens 16000 Schritte)"),
                                QStringLiteral("Aufgelistete Speicherzellen: 952"),
                                QStringLiteral("Schritt BZ AC 952 0 0 1 900 5 2 902 7 3 904 7 7")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nin: " << text.toStdString();
    ExpectPageFeet(pages);
}

// The summing program of the examples, which writes its sum into 933 and
// counts 931 down to 0: 84 steps.
const char* const kSummeBisN = "Inhalt\r\nMOV 0\r\n0\r\nSTO\r\n933\r\nMOV 1\r\n931\r\nCJP\r\n920\r\nADD 1\r\n933\r\n"
                               "STO\r\n933\r\nMOV 1\r\n931\r\nSUB 0\r\n1\r\nSTO\r\n931\r\nJMP\r\n904\r\n"
                               "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n10\r\n\r\n0\r\n";

// The handout shows the program as the run found it (931 = 10, 933 = 0),
// not as the run left it (931 = 0, 933 = 55), the open task's title and
// why the run ended; its 85 rows take the width of the page.
TEST_F(AufgabeFormTest, HandoutShowsTheProgramAsTheRunBeganTheTaskAndWhyTheRunEnded)
{
    // The task is opened first, and loading a program afterwards must keep it open, since its
    // title belongs on the handout.
    OpenTask(kSummeTask);
    const QString program = File(QStringLiteral("summe_bis_n.asm"), kSummeBisN);
    TModalAnswers().FileNames({program}).While([&] { Click("LadenSpeedButton"); });
    for (const auto& [box, field, address] : {std::tuple("Speicher1CheckBox", "Speicher1SpinEdit", 931),
                                              std::tuple("Speicher2CheckBox", "Speicher2SpinEdit", 933)}) {
        Control<QCheckBox>(box)->setChecked(true);
        Control<TSpinEdit>(field)->SetValue(address);
    }
    Click("AblaufButton");
    // The start and 84 steps: 2 to clear the sum, 8 for each of the 10 rounds and 2 for the last
    // look at 931, which jumps to 920.
    ASSERT_EQ(ProtokollRows(), 85);
    ASSERT_EQ(Cell(1, coretest::RowOf(933)), "55");
    const QString pdf = folder_.filePath(QStringLiteral("summe.pdf"));
    TModalAnswers().FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });

    const QStringList pages = PdfPages(pdf);
    EXPECT_EQ(pages.size(), 2); // one column of rows took 3
    ExpectPageFeet(pages);
    const QString text = pages.join(u' ').simplified();
    // The listing has two columns, 900 to 916 beside 917 to 933, so a line holds two cells that
    // are 17 apart: 914 with SUB 0 beside 931 with 10. The protocol's captions twice in a row show
    // its two blocks.
    for (const QString& part :
         {QStringLiteral("Programm: summe_bis_n.asm"), QStringLiteral("Aufgabe: Summe zweier Zahlen"),
          QStringLiteral("Programm beim Start des Ablaufs"), QStringLiteral("900 MOV 0 917 931"),
          QStringLiteral("914 SUB 0 931 10"), QStringLiteral("916 STO 933 0"),
          QStringLiteral("Ende nach 84 Schritten: leere Befehlszelle bei HS 920"),
          QStringLiteral("Schritt BZ AC 931 933 Schritt BZ AC 931 933")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nin: " << text.toStdString();
    // 55 beside 933 would be the sum, and with it the listing of the table after the run.
    EXPECT_FALSE(text.contains(QStringLiteral("933 55"))) << text.toStdString();
}

// A run that is still open or that an error stopped says so on paper.
TEST_F(AufgabeFormTest, HandoutSaysHowTheRunStands)
{
    // F8 is pressed twice to stand after step 1. With no presses the key is not used. The texts of
    // the runs end with a blank, so that they can be joined with the captions that follow.
    const struct {
        const char* name;
        QStringList program;
        int key;
        int presses;
        const char* ende;
    } cases[] = {
        {"no run", {"MOV 0", "4"}, Qt::Key_unknown, 0, ""},
        {"stepping",
         {"MOV 0", "4", "DIV 0", "2"},
         Qt::Key_F8,
         2,
         "Noch nicht zu Ende: Schritt 1 \u00B7 BZ 902 \u00B7 AC 4 \u00B7 n\u00E4chster Befehl: DIV 0 "},
        {"an error", {"MOV 0", "4", "DIV 0", "0"}, Qt::Key_F9, 1, "Abgebrochen mit dem Fehler: Division durch Null. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind, its program as well as its run.
        Click("ResetButton");
        TypeProgram(c.program);
        TModalAnswers answers;
        // The division by zero brings up a box, which has to be answered while the keys are
        // pressed.
        answers.While([&] {
            for (int press = 0; press < c.presses; ++press)
                Key(c.key);
        });
        const QString pdf = folder_.filePath(QStringLiteral("stand.pdf"));
        TModalAnswers().FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
        const QString text = PdfPages(pdf).join(u' ').simplified();
        // Ties the status to its place between the heading and the captions; without a run the
        // captions follow the heading at once.
        const QString stand =
            QStringLiteral("Protokoll ") + QString::fromUtf8(c.ende) + QStringLiteral("Schritt BZ AC");
        EXPECT_TRUE(text.contains(stand)) << stand.toStdString() << "\nin: " << text.toStdString();
        // The heading about the start of the run belongs to a handout with a run; without one the
        // table itself is listed.
        EXPECT_EQ(text.contains(QStringLiteral("Programm beim Start des Ablaufs")), c.presses > 0);
        EXPECT_FALSE(text.contains(QStringLiteral("Aufgabe:")));
    }
    // "Neu" drops the run and keeps its protocol: the listing is no longer the run's program.
    Click("ResetButton");
    const QString pdf = folder_.filePath(QStringLiteral("neu.pdf"));
    TModalAnswers().FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
    const QString text = PdfPages(pdf).join(u' ').simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Programm HS Inhalt"))) << text.toStdString();
    // The protocol still holds the first step of the run that the division stopped, 4 in AC at
    // 900.
    EXPECT_TRUE(text.contains(QStringLiteral("Protokoll Schritt BZ AC 0 0 1 900 4"))) << text.toStdString();
}

// The first page as pdftoppm draws it, in grey.
QImage PdfPicture(const QString& path)
{
    QProcess pdftoppm;
    // A low resolution of 40 dots per inch is enough to compare pages. With -singlefile the
    // picture's name is the given path plus .pgm, without a page number.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"),
                                                 QStringLiteral("-singlefile"), path, path});
    EXPECT_TRUE(pdftoppm.waitForFinished(60000));
    // A picture that was not made loads as a null image, which the caller checks before it
    // compares.
    return QImage(path + QStringLiteral(".pgm"));
}

TEST_F(AufgabeFormTest, APrintedPageIsTheSameInEveryLook)
{
    TypeProgram({"MOV 0", "5", "ADD 0", "2"});
    Click("AblaufButton");
    QImage light;
    // The light look has to come first, as its page is the one that the others are compared with,
    // pixel by pixel.
    for (TLook look : {TLook::Hell, TLook::Dunkel, TLook::HoherKontrast}) {
        form_->Ansicht().SetLook(look);
        const QString pdf = folder_.filePath(QStringLiteral("look%1.pdf").arg(int(look)));
        TModalAnswers().FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
        const QImage page = PdfPicture(pdf);
        ASSERT_FALSE(page.isNull());
        if (look == TLook::Hell)
            light = page;
        else
            EXPECT_TRUE(page == light) << "look " << int(look);
    }
}

TEST_F(AufgabeFormTest, ALongProtocolAsksHowManyRowsAndRepeatsTheCaptionsOnEveryPage)
{
    // A jump to itself does not end, so the limiter decides the length: 1000 steps and the row of
    // the start make 1001 rows.
    TypeProgram({"JMP", "900"});
    Control<QCheckBox>("BegrenzerCheckBox")->setChecked(true);
    Control<TSpinEdit>("EndlosSpinEdit")->SetValue(1000);
    Click("AblaufButton");
    ASSERT_EQ(ProtokollRows(), 1001);
    const QString pdf = folder_.filePath(QStringLiteral("lang.pdf"));
    QString question;
    TModalAnswers()
        .FileNames({pdf})
        .OnDialog([&](QWidget* dialog) {
            question = dialog->objectName();
            auto* first = dialog->findChild<QRadioButton*>(QStringLiteral("ErsteRadioButton"));
            auto* rows = dialog->findChild<QSpinBox*>(QStringLiteral("ZeilenSpinBox"));
            // An assertion in the lambda leaves just the lambda; the dialog is then still open for
            // TModalAnswers to deal with.
            ASSERT_TRUE(first && rows);
            EXPECT_TRUE(first->isChecked());
            // The number that stands in the field is selected, so that typing replaces it instead
            // of adding digits. Return then confirms the dialog.
            rows->selectAll();
            QTest::keyClicks(rows, QStringLiteral("300"));
            QTest::keyClick(rows, Qt::Key_Return);
        })
        .While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
    EXPECT_EQ(question, "ZeilenDialog");

    // Blocks of columns side by side: each line of text holds a row of each
    // block; the last page's blocks share its rows evenly.
    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2);
    // The first page is left out, since it begins with the head and the listing.
    for (int page = 1; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].simplified().startsWith(QStringLiteral("Schritt BZ AC Schritt BZ AC"))) << page;
    const QString last = pages.last().simplified();
    // The row of the start counts as the first, so 300 rows are the steps 0 to 299. AC stays 0, as
    // a jump does not change it.
    EXPECT_TRUE(last.contains(QStringLiteral("299 900 0"))) << last.toStdString();
    EXPECT_FALSE(last.contains(QStringLiteral("300 900 0"))) << last.toStdString();
    // A single arg fills both places of %1, the last page's number and the number of pages being
    // the same.
    EXPECT_TRUE(last.endsWith(
        QStringLiteral("Gedruckt sind die ersten 300 von 1001 Zeilen. Seite %1 von %1").arg(pages.size())))
        << last.toStdString();
    ExpectPageFeet(pages);
}

// What is not a regular file gets no PDF: a FIFO would hold the window
// until it is read, a device would swallow the document. Even a FIFO that
// has a reader is not opened.
TEST_F(AufgabeFormTest, PdfOntoAFifoOrADeviceIsRefusedUnopened)
{
    const QString fifo = folder_.filePath(QStringLiteral("rohr.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // O_NONBLOCK lets the reading end open without a writer. With a reader there, opening the FIFO
    // for writing would succeed at once, so a refusal cannot come from a missing reader.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QString device = folder_.filePath(QStringLiteral("geraet.pdf"));
    // A link with the name of a PDF: what counts is the kind of file it leads to, not its name.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    TypeProgram({"MOV 0", "1"});
    Click("AblaufButton");
    for (const QString& path : {fifo, device}) {
        TModalAnswers answers;
        answers.FileNames({path}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
        ASSERT_EQ(answers.Boxes().size(), 1u) << path.toStdString();
        EXPECT_EQ(answers.Boxes()[0].text, QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(path));
        EXPECT_EQ(answers.Boxes()[0].icon, QMessageBox::Critical);
    }
    char byte = 0;
    // On an empty pipe, read gives 0 when no writer has it open; bytes of a PDF would have given
    // 1.
    EXPECT_EQ(::read(reader, &byte, 1), 0); // no writer ever came
    ::close(reader);
    struct stat node {};
    // The refused path must still be a FIFO, not a regular file that was moved into its place.
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &node) == 0 && S_ISFIFO(node.st_mode));
}

// No file may grow beyond a few kilobytes while it lives, as on a disk that
// is all but full: the write fails instead of the program being stopped.
class TFullDisk {
public:
    // Growing a file beyond the limit sends SIGXFSZ, which ends a process by default. With the
    // signal ignored the write returns an error, which is what the program has to handle. Limit
    // and signal hold for the whole process, so an object should live no longer than the step
    // under test.
    TFullDisk() : signal_(::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers just the soft limit. The hard one stays, because without privileges a process
        // could not raise it again and the destructor would fail to restore the old state.
        const rlimit small{4096, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back first and the signal after it, so that no write meets the small limit
    // with the default action in force.
    ~TFullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, signal_);
    }
    // A copy would restore the old state a second time, perhaps in the middle of another object's
    // life.
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int);
};

// The PDF is written as a program is saved: a disk too full for it leaves
// the old PDF whole and says so.
TEST_F(AufgabeFormTest, PdfThatDoesNotFitKeepsTheOldOneAndShowsTheWriteError)
{
    const QString pdf = File(QStringLiteral("ablauf.pdf"), "%PDF old");
    TypeProgram({"MOV 0", "1"});
    Click("AblaufButton");
    TModalAnswers answers;
    {
        // The block ends the limit before the checks, so that their own output is not held to 4096
        // bytes. The answers live outside it, as they are read afterwards.
        const TFullDisk full;
        answers.FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
    }
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Stream-Schreibfehler.");
    EXPECT_EQ(Bytes(pdf), "%PDF old");
    // Nothing but the old PDF is left: a file begun for the new one must be gone as well.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("ablauf.pdf")});
}

} // namespace

namespace {

TEST_F(AufgabeFormTest, TheListingEndsWithTheProgramAndAHugeTableIsListedInPart)
{
    const struct {
        const char* name;
        std::string lines;
        // The sentence about rows left out; empty where the program is listed whole.
        QString note;
    } cases[] = {
        {"empty rows at the end", "MOV 0\r\n1\r\n\r\n\r\n\r\n", QString()},
        {"a huge table", [] {
             std::string lines;
             for (int row = 0; row < 5000; ++row)
                 lines += "7\r\n";
             return lines;
         }(),
         QStringLiteral("Gedruckt sind die ersten 600 von 5000 Zeilen des Programms.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same file names, so the second one's PDF replaces the first one's.
        const QString program = File(QStringLiteral("p.asm"), "Inhalt\r\n" + c.lines);
        TModalAnswers().FileNames({program}).While([&] { Click("LadenSpeedButton"); });
        const QString pdf = folder_.filePath(QStringLiteral("p.pdf"));
        TModalAnswers().FileNames({pdf}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
        const QStringList pages = PdfPages(pdf);
        ExpectPageFeet(pages);
        const QString text = pages.join(u' ').simplified();
        // For the small program the heading of the settings must follow the last filled cell
        // directly, which shows that the three empty rows were dropped. For the huge one the 600
        // rows run from 900 to 1499, so 1500 is the first address that must be missing.
        if (c.note.isEmpty())
            EXPECT_TRUE(text.contains(QStringLiteral("900 MOV 0 901 1 Einstellungen"))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(c.note) && !text.contains(QStringLiteral("1500 7"))) << text.left(300).toStdString();
    }
}

} // namespace
