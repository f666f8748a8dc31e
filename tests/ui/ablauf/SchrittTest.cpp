// The main window's run step by step: single steps and steps back with
// their marks in the table, the protocol as a timeline, breakpoints, the
// demonstration run and the status line.
#include "FormFixture.h"

#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/widgets/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <map>

namespace {

// Drives the real form with key presses and clicks and reads the outcome back from three places:
// the table's cell roles, the protocol's row count and the status line's text. Most tests type a
// small program, step or run it, then compare all three, since a step has to change them together.
// The protocol's row 0 is the state before any command, so after n steps it holds n + 1 rows, and
// the first F8 opens a run without executing anything. Table row r shows address 899 + r, so
// Cell(1, 8) is HS 907.
const QString kPunkt = QString::fromUtf8(" \u00B7 ");

class SchrittTest : public FormTest {
protected:
    // Model rows leave out the table's fixed rows while addresses count from the table's row 1,
    // hence both subtractions. With one fixed row, address 907 is model row 7.
    QModelIndex CellOf(int address, int column = 1) const
    {
        const QAbstractItemModel* model = Control<TPrgStringGrid>("PrgStringGrid")->model();
        return model->index(address - 899 - Table().FixedRows(), column);
    }
    // The addresses whose cell carries the mark.
    std::vector<int> Marked(int role) const
    {
        std::vector<int> addresses;
        const QAbstractItemModel* model = Control<TPrgStringGrid>("PrgStringGrid")->model();
        // Breakpoints are marked in the address column, the other marks in the column of the cell
        // texts. Asking the wrong column would find no mark and let the checks for an empty list
        // pass.
        const int column = role == kHaltepunktRole ? 0 : 1;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, column).data(role).toBool())
                addresses.push_back(row + Table().FixedRows() + 899);
        // Addresses come in ascending order and from the whole table, so comparing with a
        // one-element list also proves that no other cell carries the mark.
        return addresses;
    }
    QString Status() const { return Control<QLabel>("StatusZeile")->text(); }
    QAction* Item(const char* name) const { return Control<QAction>(name); }
    // The model's own flag, which shows a locked table without having to type into it.
    bool Editable(int address) const
    {
        return Control<TPrgStringGrid>("PrgStringGrid")->model()->flags(CellOf(address)) & Qt::ItemIsEditable;
    }
    void ChooseProtokollRow(int row)
    {
        auto* list = Control<TAblaufListView>("AblaufListView");
        const QModelIndex index = list->model()->index(row, 1);
        // The click needs a position inside the viewport, so the row is scrolled into view before
        // its rectangle is read.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
};

// 900 MOV 0 5, 902 STO 907, 904 ADD 0 2, 906 HALT; 907 is the variable.
const QStringList kProgramm = {"MOV 0", "5", "STO", "907", "ADD 0", "2", "HALT", "0"};
// HALT is no known command, yet trying it counts as a step: MOV, STO, ADD and HALT make 4, and the
// protocol ends with 5 rows.
const QString kEnde = QString::fromUtf8("Ende nach 4 Schritten: unbekannter Befehl „HALT“ bei HS 906");

TEST_F(SchrittTest, F8StepsWithMarksAndShiftF8StepsBack)
{
    TypeProgram(kProgramm);
    // Opens the run: row 0 is written and 900 is marked as next, but MOV has not run yet, so AC is
    // still 0.
    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollRows(), 1);
    EXPECT_EQ(Status(), "Schritt 0" + kPunkt + "BZ 900" + kPunkt + "AC 0" + kPunkt + QString::fromUtf8("nächster Befehl: MOV 0"));
    EXPECT_EQ(Marked(kBefehlMarkeRole), std::vector<int>{900});

    // These two execute MOV (AC becomes 5) and STO (907 becomes 5), which leaves 904 as the next
    // command.
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_EQ(Cell(1, 8), "5");
    EXPECT_EQ(Marked(kBefehlMarkeRole), std::vector<int>{904});
    EXPECT_EQ(Marked(kGeschriebenMarkeRole), std::vector<int>{907});
    const QScrollBar* scrollBar = Control<TAblaufListView>("AblaufListView")->verticalScrollBar();
    // The protocol has to follow the run, with its newest row scrolled into view.
    EXPECT_EQ(scrollBar->value(), scrollBar->maximum());

    // Takes back STO alone: 907 gets its old "0" again and 902 is next once more. No written mark
    // remains, because the step now last, MOV, wrote no cell.
    Key(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(Cell(1, 8), "0");
    EXPECT_EQ(Marked(kBefehlMarkeRole), std::vector<int>{902});
    EXPECT_TRUE(Marked(kGeschriebenMarkeRole).empty());

    // STO is executed a second time, then ADD: 5 + 2 gives the 7 in row 3.
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollText(3, 2), "7");
    EXPECT_EQ(Status(), "Schritt 3" + kPunkt + "BZ 906" + kPunkt + "AC 7" + kPunkt + QString::fromUtf8("nächster Befehl: HALT"));
    // The step that meets HALT ends the run, so no next command is left to mark.
    Key(Qt::Key_F8);
    EXPECT_EQ(Status(), kEnde);
    EXPECT_TRUE(Marked(kBefehlMarkeRole).empty());
}

// Whether two colours look the same; the style may lay a faint shade over a cell under the mouse.
bool Near(const QColor& a, const QColor& b)
{
    // Sums the differences of the three channels: 13 in each gives 39 and still counts as near,
    // one more in any channel does not. Alpha is ignored.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

// The first step's command is the current cell at the start: it shows its
// mark there, not the selection, with the selection as a frame around it.
TEST_F(SchrittTest, TheMarkShowsOnTheCurrentCellToo)
{
    TypeProgram(kProgramm);
    PressCell(1);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F8);
    ASSERT_EQ(Marked(kBefehlMarkeRole), std::vector<int>{900});
    TPrgStringGrid& grid = *Control<TPrgStringGrid>("PrgStringGrid");
    // Without this the test would prove nothing: the mark and the selection must meet on the same
    // cell.
    ASSERT_EQ(grid.currentIndex(), CellOf(900));
    const QRect cell = grid.visualRect(CellOf(900));
    // The rectangle from visualRect is in viewport coordinates, so the viewport is what gets
    // grabbed and sampled.
    const QImage shown = grid.viewport()->grab().toImage();
    const QColor mark = CellOf(900).data(Qt::BackgroundRole).value<QColor>();
    const QPoint ground(cell.right() - 4, cell.center().y()); // beside the text, inside the frame
    EXPECT_TRUE(Near(shown.pixelColor(ground), mark)) << shown.pixelColor(ground).name().toStdString();
    // The left edge belongs to the selection's frame, drawn in the text colour while the mark
    // fills the inside.
    EXPECT_TRUE(Near(shown.pixelColor(cell.left(), cell.center().y()), grid.palette().color(QPalette::Text)));

    // Executes MOV, which moves the mark on to 902. Cell 900 stays current and goes back to the
    // highlight colour.
    Key(Qt::Key_F8);
    const QImage later = grid.viewport()->grab().toImage();
    EXPECT_TRUE(Near(later.pixelColor(ground), grid.palette().color(QPalette::Highlight))) << "a plain selection again";
}

// Inserting or deleting rows moves the cells under the steps taken so far:
// a step back afterwards would write an old text into a moved row.
TEST_F(SchrittTest, RowsInsertedOrDeletedEndTheRunAndLeaveNothingToStepBack)
{
    // Keyed by std::string so that the lookup by button name compares the text and not the
    // pointer.
    const std::map<std::string, QString> why = {
        {"EinfuegenButton",
         QString::fromUtf8("Schrittweiser Ablauf beendet: das Programm wurde geändert (2 Zeilen eingefügt)")},
        {"LoeschenButton",
         QString::fromUtf8("Schrittweiser Ablauf beendet: das Programm wurde geändert (2 Zeilen gelöscht)")}};
    for (const char* button : {"EinfuegenButton", "LoeschenButton"}) {
        // The second round must not inherit the rows, the run or the message of the first.
        Click("ResetButton");
        TypeProgram(kProgramm);
        for (int step = 0; step < 3; ++step)
            Key(Qt::Key_F8);
        // There has to be a written cell to take back, or the step back below could not do any
        // damage.
        ASSERT_EQ(Cell(1, 8), "5") << "STO wrote 907";
        PressCell(1);
        Key(Qt::Key_Escape);
        Click(button);
        // Taken after the rows moved and before Shift+F8, so any difference comes from the step
        // back. With two rows inserted above 900, address 907 holds the "2" of ADD; undoing STO
        // there would overwrite it with "0".
        std::vector<std::string> moved;
        for (int row = 1; row < Table().RowCount(); ++row)
            moved.push_back(Cell(1, row));
        Key(Qt::Key_F8, Qt::ShiftModifier);
        for (int row = 1; row < Table().RowCount(); ++row)
            EXPECT_EQ(Cell(1, row), moved[std::size_t(row - 1)]) << button << ", row " << row;
        EXPECT_TRUE(Marked(kBefehlMarkeRole).empty()) << button;
        EXPECT_TRUE(Marked(kGeschriebenMarkeRole).empty()) << button;
        EXPECT_EQ(Status(), why.at(button)) << button;
        // "Fortsetzen" would mean that a run is still open.
        EXPECT_EQ(Item("StartenAction")->text(), "Starten") << button;
    }
    // With no run open, an inserted pair has nothing to explain.
    Click("EinfuegenButton");
    EXPECT_EQ(Status(), "");
}

TEST_F(SchrittTest, F8InTheCellEditorClosesItAndTheStepReadsWhatWasTyped)
{
    TypeProgram({"MOV 0", "5", "MOV 0", "1"});
    // Opens the run and executes MOV 0 5, so AC is 5 and 902 is next when the editing starts.
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    PressCell(3);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Delete);
    Type("ADD 0");
    PressCell(4);
    Key(Qt::Key_Escape);
    Type("3");
    // The editor must still hold the uncommitted "3" when F8 arrives; that is the case under test.
    ASSERT_TRUE(EditorOpen());
    Key(Qt::Key_F8);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(ProtokollRows(), 3);
    // 5 + 3 proves that both edits were read: the old command MOV 0 would have left 1 or 3, and
    // the old operand would have given 6.
    EXPECT_EQ(ProtokollText(2, 2), "8");
}

TEST_F(SchrittTest, AnEndlessRunWithTheLimiterOffSuggestsSwitchingItOn)
{
    TypeProgram({"JMP", "900"});
    // The suggestion makes sense only with the limiter off, so the default is checked first. JMP
    // 900 jumps to itself and never ends by its own doing.
    ASSERT_FALSE(Control<QCheckBox>("BegrenzerCheckBox")->isChecked());
    Click("AblaufButton");
    EXPECT_EQ(Status(), "Ende nach 16000 Schritten: 16000 Schritte erreicht (Begrenzer einschalten?)");
}

TEST_F(SchrittTest, AnEditDuringSteppingRefreshesTheStatusLineAndTheMarks)
{
    TypeProgram({"MOV 0", "5", "MOV 0", "1"});
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    // Both commands read MOV 0, so the text alone does not tell them apart; the later change to
    // ADD 0 is what shows the refresh.
    ASSERT_TRUE(Status().endsWith(QString::fromUtf8("nächster Befehl: MOV 0")));
    PressCell(3);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Delete);
    Type("ADD 0");
    Key(Qt::Key_Return);
    EXPECT_FALSE(EditorOpen());
    // Unlike inserted or deleted rows, an edited cell keeps the run open: step, BZ and AC stay,
    // and only the name of the next command changes.
    EXPECT_EQ(Status(),
              "Schritt 1" + kPunkt + "BZ 902" + kPunkt + "AC 5" + kPunkt + QString::fromUtf8("nächster Befehl: ADD 0"));
    EXPECT_EQ(Marked(kBefehlMarkeRole), std::vector<int>{902});
}

TEST_F(SchrittTest, AFullRunCanBeRewoundFromTheProtocol)
{
    TypeProgram(kProgramm);
    // Remembered before the run, because rewinding has to restore cell texts without changing the
    // table's size.
    const int32_t rowCount = Table().RowCount();
    Click("AblaufButton");
    ASSERT_EQ(ProtokollRows(), 5);
    EXPECT_EQ(Status(), kEnde);

    // Row 2 is the STO step, so choosing it marks STO's own cell 902, not the command that
    // follows.
    ChooseProtokollRow(2);
    EXPECT_EQ(Marked(kGewaehltMarkeRole), std::vector<int>{902});
    // Going back to a row keeps that row: STO stays done, 907 still holds 5 and ADD at 904 is
    // next.
    Control<TAblaufListView>("AblaufListView")->findChild<QAction*>("ZurueckBisHierAction")->trigger();
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_EQ(Cell(1, 8), "5");
    EXPECT_TRUE(Status().startsWith("Schritt 2" + kPunkt + "BZ 904"));

    // Row 0 lies before every step, so STO is undone as well and 907 is "0" again.
    ChooseProtokollRow(0);
    Control<TAblaufListView>("AblaufListView")->findChild<QAction*>("ZurueckBisHierAction")->trigger();
    EXPECT_EQ(ProtokollRows(), 1);
    EXPECT_EQ(Cell(1, 8), "0");
    EXPECT_EQ(Table().RowCount(), rowCount);
}

TEST_F(SchrittTest, ARunPausesBeforeABreakpointAndF9GoesOn)
{
    TypeProgram(kProgramm);
    // Table row 5 is address 904, the ADD.
    PressCell(5);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5);
    EXPECT_EQ(Marked(kHaltepunktRole), std::vector<int>{904});

    Click("AblaufButton");
    // Row 0, MOV and STO: the run stops before the command at the breakpoint is executed.
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_TRUE(Status().startsWith("Haltepunkt bei HS 904" + kPunkt + "Schritt 2")) << Status().toStdString();
    EXPECT_EQ(Marked(kBefehlMarkeRole), std::vector<int>{904});
    EXPECT_EQ(Item("StartenAction")->text(), "Fortsetzen");

    // Going on must get past the breakpoint it stands on instead of stopping there again, and it
    // appends to the same protocol.
    Key(Qt::Key_F9);
    EXPECT_EQ(ProtokollRows(), 5);
    EXPECT_EQ(Status(), kEnde);
    EXPECT_EQ(Item("StartenAction")->text(), "Starten");

    Item("HaltepunkteLoeschenAction")->trigger();
    EXPECT_TRUE(Marked(kHaltepunktRole).empty());
    Click("AblaufButton");
    // A fresh run starts the protocol over and no longer stops at 904, hence 5 rows and not 10.
    EXPECT_EQ(ProtokollRows(), 5);
}

TEST_F(SchrittTest, ADoubleClickOnTheAddressTogglesItsBreakpoint)
{
    TypeProgram(kProgramm);
    auto* grid = Control<TPrgStringGrid>("PrgStringGrid");
    // The double click goes to the form's window, which passes it to whatever lies at that point,
    // so the position is mapped from the viewport to the form.
    const auto doubleClick = [&](int address) {
        const QModelIndex hs = CellOf(address, 0);
        grid->scrollTo(hs);
        const QPoint at = grid->viewport()->mapTo(form_.get(), grid->visualRect(hs).center());
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {}, at);
    };
    doubleClick(906);
    EXPECT_EQ(Marked(kHaltepunktRole), std::vector<int>{906});
    // The breakpoint also needs a visible sign in the address column, not just the role.
    EXPECT_FALSE(CellOf(906, 0).data(Qt::DecorationRole).isNull());
    doubleClick(906);
    EXPECT_TRUE(Marked(kHaltepunktRole).empty());
    EXPECT_TRUE(CellOf(906, 0).data(Qt::DecorationRole).isNull());
}

TEST_F(SchrittTest, BreakpointsMoveWithTheirRowsStayThroughLoadingAndGoWithNeu)
{
    TypeProgram(kProgramm);
    PressCell(3);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5);
    // The pair goes in above the current row 902, so STO and its breakpoint move down to 904.
    Click("EinfuegenButton");
    EXPECT_EQ(Marked(kHaltepunktRole), std::vector<int>{904}) << "with STO";

    QTemporaryDir folder;
    const QString path = folder.filePath("prog.asm");
    TModalAnswers().FileNames({path}).While([&] { Click("SpeichernSpeedButton"); });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two inserted cells are saved as empty lines. Nothing in the file speaks of the
    // breakpoint, so after loading it can only come from the window.
    EXPECT_EQ(file.readAll(), "Inhalt\r\nMOV 0\r\n5\r\n\r\n\r\nSTO\r\n907\r\nADD 0\r\n2\r\nHALT\r\n0\r\n\r\n");
    TModalAnswers().FileNames({path}).While([&] { Click("LadenSpeedButton"); });
    EXPECT_EQ(Cell(1, 5), "STO");
    EXPECT_EQ(Marked(kHaltepunktRole), std::vector<int>{904});
    // Row 3 is now the first of the two empty cells; deleting the pair brings STO and its
    // breakpoint back up to 902.
    PressCell(3);
    Key(Qt::Key_Escape);
    Click("LoeschenButton");
    EXPECT_EQ(Marked(kHaltepunktRole), std::vector<int>{902});
    Key(Qt::Key_F5);
    EXPECT_TRUE(Marked(kHaltepunktRole).empty());
    // Set again on 902 so that the next deletion hits the marked row itself. The breakpoint must
    // not pass to the row that moves up into its place.
    Key(Qt::Key_F5);
    Click("LoeschenButton");
    EXPECT_TRUE(Marked(kHaltepunktRole).empty()) << "the deleted row's breakpoint went with it";
    Key(Qt::Key_F5);
    Click("ResetButton");
    EXPECT_TRUE(Marked(kHaltepunktRole).empty());
}

// The status line shows the error that the error box shows, after the cell
// it came from, with a long quoted cell text cut as the box cuts it.
TEST_F(SchrittTest, TheStatusLineShowsTheErrorThatEndedTheRun)
{
    // With the "8" the cell text has 201 characters, one more than the messages quote: 200 sevens
    // stay and "…" stands for the rest.
    const QString seven200(200, u'7');
    const struct {
        QStringList program;
        QString box;
        QString shown;
        // The failing step adds no row: DIV fails after row 0 and MOV, giving 2, while the bad
        // operand of the first MOV leaves row 0 alone.
        int rows;
    } cases[] = {
        {{"MOV 0", "1", "DIV 0", "0"}, "Division durch Null.", "Fehler in HS 902: Division durch Null", 2},
        {{"MOV 0", seven200 + "8"},
         "'" + seven200 + "…' ist kein gültiger Integerwert.",
         "Fehler in HS 901: '" + seven200 + "…' ist kein gültiger Integerwert",
         1},
    };
    for (const auto& c : cases) {
        Click("ResetButton");
        TypeProgram(c.program);
        TModalAnswers answers;
        // F9 does not return until the error box is closed, so the answers have to be in place
        // around the key press.
        answers.While([&] { Key(Qt::Key_F9); });
        ASSERT_EQ(answers.Boxes().size(), 1u) << c.shown.toStdString();
        EXPECT_EQ(answers.Boxes().front().text, c.box);
        EXPECT_EQ(Status(), c.shown);
        EXPECT_EQ(ProtokollRows(), c.rows);
    }
}

TEST_F(SchrittTest, ADemonstrationPlaysPausesAndResumes)
{
    TypeProgram({"JMP", "900"});
    // The limiter gives the endless jump an end after 50 steps, so the test can see the
    // demonstration finish.
    Control<QCheckBox>("BegrenzerCheckBox")->setChecked(true);
    Control<TSpinEdit>("EndlosSpinEdit")->SetValue(50);
    Item("Tempo20Action")->trigger();
    Key(Qt::Key_F7);
    // The demonstration advances in the event loop, which qWaitFor keeps running; a plain check
    // after F7 would come too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProtokollRows() >= 3; }));
    EXPECT_TRUE(Item("AnhaltenAction")->isEnabled());
    EXPECT_FALSE(Editable(900));
    PressCell(1);
    // While it plays the table is locked, so the typed key must leave the command as it is.
    Type("x");
    EXPECT_EQ(Cell(1, 1), "JMP");

    Key(Qt::Key_Escape);
    EXPECT_FALSE(Item("AnhaltenAction")->isEnabled());
    EXPECT_TRUE(Editable(900));
    // Read after the pause, when the count no longer changes. Row 0 is no step, so the step number
    // is one less.
    const int paused = ProtokollRows();
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Schritt %1").arg(paused - 1))) << Status().toStdString();

    Key(Qt::Key_F7);
    // The remaining steps are played at the chosen tempo, so the wait gets 20 seconds instead of
    // the default 5.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status().startsWith("Ende"); }, 20000));
    // Row 0 and 50 steps: resuming goes on counting and does not start the run or the limit anew.
    EXPECT_EQ(ProtokollRows(), 51);
    EXPECT_EQ(Status(), "Ende nach 50 Schritten: Begrenzer: 50 Schritte");
    EXPECT_FALSE(Item("AnhaltenAction")->isEnabled());
}

// Behind a modal window nothing may change: saving, exporting, printing,
// opening a task and the about box pause the demonstration, as loading does.
TEST_F(SchrittTest, AModalWindowPausesADemonstration)
{
    const std::pair<const char*, const char*> items[] = {
        {"DateiMenu", "SpeichernAction"},      {"DateiMenu", "ProtokollExportierenAction"},
        {"DateiMenu", "DruckenAction"},        {"DateiMenu", "AlsPdfSpeichernAction"},
        {"AufgabeMenu", "AufgabeOeffnenAction"}, {"HilfeMenu", "UeberAction"},
    };
    TypeProgram({"JMP", "900"});
    Item("Tempo20Action")->trigger();
    for (auto [menu, item] : items) {
        // Each round resumes the run paused by the one before, so progress is measured from here.
        // Two new rows, say from 3 to 5, show that it plays on and did not take just a single
        // step.
        const int before = ProtokollRows();
        Key(Qt::Key_F7);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ProtokollRows() > before + 1; })) << item;
        ASSERT_TRUE(Item("AnhaltenAction")->isEnabled()) << item;
        TModalAnswers()
            .FileNames({QString()})
            .OnDialog([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); })
            .While([&] { Choose(menu, item); });
        // Checked after the window has closed: the demonstration stays paused and does not resume
        // by itself, which is why each round presses F7.
        EXPECT_FALSE(Item("AnhaltenAction")->isEnabled()) << item;
        EXPECT_TRUE(Editable(900)) << item;
    }
}

TEST_F(SchrittTest, ADemonstrationPausesAtABreakpoint)
{
    TypeProgram(kProgramm);
    PressCell(5);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5);
    Item("Tempo20Action")->trigger();
    Key(Qt::Key_F7);
    // The action is enabled while the demonstration plays, so its going off signals the pause at
    // the breakpoint.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Item("AnhaltenAction")->isEnabled(); }));
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_TRUE(Status().startsWith("Haltepunkt bei HS 904"));
    // F7 leaves the breakpoint behind as F9 does, and the final count of 4 includes the steps
    // taken before the pause.
    Key(Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status().startsWith("Ende"); }));
    EXPECT_EQ(Status(), kEnde);
}

} // namespace
