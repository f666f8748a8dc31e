// The main window as the user meets it: its controls, the table growing as
// the user types, the buttons, the run with its settings, the boxes, the
// file dialogs, the info window, and the end of the program.
#include "FormFixture.h"

#include "base/KelvaroError.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/frame/AppFrame.h"
#include "ui/info/InfoUnit.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/ansicht/WindowFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// The text a control shows, whichever of the three kinds it is. Check boxes count as buttons. The
// grid and the protocol list match no cast and give an empty string, which is why their entries in
// the table of controls expect "".
QString Text(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* spin = qobject_cast<const TSpinEdit*>(control))
        return spin->text();
    return {};
}

TEST_F(FormTest, StartsAsDesigned)
{
    EXPECT_EQ(form_->objectName(), "AssemblerForm");
    EXPECT_EQ(form_->pos(), QPoint(256, 252));
    EXPECT_EQ(form_->centralWidget()->size(), QSize(591, 425));
    // The central widget begins below the menu bar, so the places listed further down, which are
    // relative to their parent, do not depend on the height of the bar.
    EXPECT_EQ(form_->centralWidget()->pos(), QPoint(0, form_->menuBar()->height()));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_TRUE(form_->windowTitle().startsWith("Kelvaro" + QString(16, u' ') + "Lernprogramm"));
    EXPECT_FALSE(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form_->font(), WindowFont());
    EXPECT_EQ(FocusedControl(), "AblaufListView");
    EXPECT_TRUE(info_->isHidden());

    struct {
        const char* name;
        QRect place;
        const char* text;
    } const controls[] = {
        {"PrgStringGrid", {8, 8, 137, 409}, ""},
        {"AblaufButton", {160, 16, 89, 25}, "Ablauf starten"},
        {"CheckButton", {160, 48, 89, 25}, "Prg-Check"},
        {"ResetButton", {160, 80, 89, 25}, "Neu"},
        {"LadenSpeedButton", {160, 128, 23, 22}, ""},
        {"SpeichernSpeedButton", {192, 128, 23, 22}, ""},
        {"InfoSpeedButton", {224, 128, 23, 22}, ""},
        {"EinfuegenButton", {144, 176, 105, 17}, "2 Zeilen einf\u00FCgen"},
        {"LoeschenButton", {144, 200, 105, 17}, "2 Zeilen l\u00F6schen"},
        {"BegrenzerCheckBox", {168, 232, 73, 17}, "Begrenzer"},
        {"EndlosSpinEdit", {168, 256, 73, 22}, "100"},
        {"Label1", {168, 288, 69, 26}, "aufgelistete Speicherzellen"},
        {"Speicher1CheckBox", {160, 328, 17, 17}, ""},
        {"Speicher1SpinEdit", {184, 325, 71, 22}, "901"},
        {"Speicher2CheckBox", {160, 363, 17, 17}, ""},
        {"Speicher2SpinEdit", {184, 360, 71, 22}, "901"},
        {"Speicher3CheckBox", {160, 400, 17, 17}, ""},
        {"Speicher3SpinEdit", {184, 397, 71, 22}, "901"},
        {"AblaufListView", {264, 8, 321, 409}, ""},
    };
    for (const auto& c : controls) {
        const auto* control = Control<QWidget>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        EXPECT_EQ(Text(control), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(control->font(), WindowFont()) << c.name;
        if (auto* box = qobject_cast<const QCheckBox*>(control)) {
            EXPECT_FALSE(box->isChecked()) << c.name;
        }
    }
    // Each caption fits its control.
    for (const char* name : {"AblaufButton", "CheckButton", "EinfuegenButton", "LoeschenButton"}) {
        const auto* button = Control<QAbstractButton>(name);
        // The 6 pixels leave room for the edges of the button beside the text.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 6, button->width()) << name;
    }
    EXPECT_EQ(Table().RowCount(), 5);
    // The table counts its header row, the grid's model does not: model row 3 is table row 4.
    // Addresses are 899 plus the table row, so row 1 is 900 and row 4 is 903.
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->index(3, 0).data().toString(), "903");
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->columnWidth(1), 52);
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->rowHeight(0), 18);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(Control<TAblaufListView>("AblaufListView")->header()->sectionSize(column), 50);
    // The last three captions belong to the watch slots and stay blank while no slot is checked.
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(ProtokollCaption(column), QStringList({"Schritt", "BZ", "AC", "", "", ""})[column]);
    EXPECT_EQ(ProtokollRows(), 0);
}

TEST_F(FormTest, TabOrderAsDesigned)
{
    const QStringList order = {"AblaufButton",      "AblaufListView",    "Speicher1SpinEdit", "Speicher2SpinEdit",
                               "Speicher3SpinEdit", "CheckButton",       "EndlosSpinEdit",    "BegrenzerCheckBox",
                               "Speicher1CheckBox", "Speicher2CheckBox", "Speicher3CheckBox", "ResetButton",
                               "EinfuegenButton",   "LoeschenButton",    "PrgStringGrid"};
    // The walk starts in the table. Fifteen Tabs therefore visit the fourteen other controls and
    // come back to the table, which proves that the order is a closed ring.
    PressCell(2);
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        Key(Qt::Key_Tab);
        visited << FocusedControl();
    }
    EXPECT_EQ(visited, order);
    // From the table one step backwards must reach the control listed just before it.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), "LoeschenButton");
}

TEST_F(FormTest, TypingIntoTheLastRowGrowsTheTableOnTheNextKey)
{
    // Row 4 is the last of the five rows at the start. The key M finds it empty and adds nothing;
    // O finds it filled and adds row 5. From then on the last row is the empty row 5, so the keys
    // after it leave the count at 6.
    PressCell(4);
    const struct {
        char key;
        int rowCount;
    } steps[] = {{'M', 5}, {'O', 6}, {'V', 6}, {' ', 6}, {'0', 6}};
    for (const auto& step : steps) {
        Type(QString(QChar(step.key)));
        EXPECT_EQ(Table().RowCount(), step.rowCount) << step.key;
        // One less than the table's count, because the header row is not part of the model.
        EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->rowCount(), step.rowCount - 1) << step.key;
    }
    EXPECT_EQ(Cell(1, 4), "MOV 0");
    // Model row 4 is the added table row 5: it already has its address, 899 + 5 = 904, and no
    // text.
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->index(4, 0).data().toString(), "904");
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->index(4, 1).data().toString(), "");
}

TEST_F(FormTest, EditsReachTheCellAtOnce)
{
    TypeProgram({"MOV 0"});
    // Typing a program leaves the current cell on the row after the last line, here row 2, so one
    // step up is the cell with MOV 0.
    Key(Qt::Key_Up);
    Type("JMP"); // a typed character replaces the text
    EXPECT_EQ(Cell(1, 1), "JMP");
    Key(Qt::Key_Return); // closes the editor
    EXPECT_FALSE(EditorOpen());
    Key(Qt::Key_Return); // opens it again
    // End puts the cursor behind the text, so that the X is appended instead of replacing what the
    // reopened editor shows.
    Key(Qt::Key_End);
    Type("X");
    EXPECT_EQ(Cell(1, 1), "JMPX");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Cell(1, 1), "JMP");
    EXPECT_TRUE(EditorOpen());
    Key(Qt::Key_Down); // moving on closes the editor
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->index(0, 1).data().toString(), "JMP");
}

// A key or click in the table and what the editor stores there leave the
// protocol's views alone: typing stays quick after a run of 16001 rows.
TEST_F(FormTest, TypingLeavesTheProtocolAlone)
{
    // The program jumps to itself for ever, so only the step limit ends the run: row 0 for the
    // start and 16000 steps make 16001 rows.
    TypeProgram({"JMP", "900"});
    Click("AblaufButton");
    QAbstractItemModel* protokoll = Control<TAblaufListView>("AblaufListView")->model();
    ASSERT_EQ(protokoll->rowCount(), 16001);
    // The spies are attached after the run, so that they count only what the typing below sets
    // off.
    QSignalSpy changes(protokoll, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(protokoll, &QAbstractItemModel::headerDataChanged);
    PressCell(2);
    Type("901");
    Key(Qt::Key_Down);
    EXPECT_EQ(Cell(1, 2), "901");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(headers.count(), 0);
}

// One press of a button on the same typed program. The row numbers are table rows, with the header
// as row 0, and rowCount includes the header.
struct TButtonCase {
    const char* name;
    const char* button;
    int currentRow;
    int key; // 0: pressed with the mouse; else the key pressed while it has the focus
    int rowCount;
    std::vector<std::string> contents; // rows 1 on
};

// GoogleTest finds this by the type of its argument and prints the name of a failing case with it;
// without it the message would show the raw bytes of the struct.
void PrintTo(const TButtonCase& c, std::ostream* out)
{
    *out << c.name;
}

class ButtonTest : public FormTest, public ::testing::WithParamInterface<TButtonCase> {};

// On a typed program of six rows; typing left the empty row 7 after it.
const TButtonCase kButtonCases[] = {
    {"InsertOnCommandRow", "EinfuegenButton", 3, 0, 10,
     {"MOV 0", "901", "", "", "ADD 0", "902", "STO", "903", ""}},
    {"InsertOnOperandRow", "EinfuegenButton", 4, Qt::Key_Return, 10,
     {"MOV 0", "901", "ADD 0", "902", "", "", "STO", "903", ""}},
    {"DeleteOnOperandRow", "LoeschenButton", 4, 0, 6, {"MOV 0", "901", "STO", "903", ""}},
    {"Neu", "ResetButton", 3, Qt::Key_Space, 5, {"", "", "", ""}},
};

TEST_P(ButtonTest, StartsItsOperation)
{
    const TButtonCase& c = GetParam();
    TypeProgram({"MOV 0", "901", "ADD 0", "902", "STO", "903"});
    // Header, six typed rows and the empty row after them.
    ASSERT_EQ(Table().RowCount(), 8);
    // Row 3 holds ADD 0 and row 4 its operand 902. Inserting on the command row puts the two new
    // rows before the pair, inserting on the operand row puts them after it, so a command is never
    // parted from its operand. Deleting on the operand row takes the whole pair, rows 3 and 4.
    PressCell(c.currentRow);
    // The keyboard cases give the button the focus first, then press it with Return or Space.
    if (c.key) {
        Control<QWidget>(c.button)->setFocus();
        Key(c.key);
    } else {
        Click(c.button);
    }
    EXPECT_EQ(Table().RowCount(), c.rowCount);
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->rowCount(), c.rowCount - 1);
    for (std::size_t i = 0; i < c.contents.size(); ++i)
        EXPECT_EQ(Cell(1, int(i) + 1), c.contents[i]) << "row " << i + 1;
    // The addresses are numbered anew after the operation: the last row is rowCount - 1, so with
    // 10 rows it carries 899 + 9 = 908.
    EXPECT_EQ(Cell(0, c.rowCount - 1), std::to_string(c.rowCount + 898));
}

// The case name becomes part of the test name, so it must be unique within the suite and consist
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, RunTakesTheSettingsAsTheUserLeftThem)
{
    // An endless loop of three commands: load 7, store it in 950, jump back to 900. Only the limit
    // stops it.
    TypeProgram({"MOV 0", "7", "STO", "950", "JMP", "900"});
    // By keyboard: entering a spin field selects its text.
    QTest::mouseClick(Control<QWidget>("AblaufListView"), Qt::LeftButton);
    Key(Qt::Key_Tab);
    Type("950"); // Speicher1SpinEdit
    // Past the other two address fields and the check button to the limit field, in the order that
    // TabOrderAsDesigned fixes.
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedControl(), "EndlosSpinEdit");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space); // Begrenzer
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space); // watch slot 1
    // Two steps back, over the Begrenzer box, into the limit field. Entering it selects the 100,
    // so the typed 5000 replaces it.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Type("5000");
    EXPECT_EQ(Text(Control<QWidget>("EndlosSpinEdit")), "5000");

    Click("AblaufButton");

    // While it was being typed the field showed 5000; after the run it shows 1000, the number of
    // steps the run really took.
    EXPECT_EQ(Text(Control<QWidget>("EndlosSpinEdit")), "1000");
    // Row 0 for the start and one row for each of the 1000 steps.
    ASSERT_EQ(ProtokollRows(), 1001);
    EXPECT_EQ(ProtokollCaption(3), "950");
    EXPECT_EQ(ProtokollCaption(4), "");
    // At the start nothing is stored in 950 yet. Step 2 is the STO, so the 7 appears in row 2.
    EXPECT_EQ(ProtokollText(0, 3), "");
    EXPECT_EQ(ProtokollText(2, 3), "7");
    EXPECT_EQ(ProtokollText(1000, 0), "1000");
    // The loop has three commands, and 999 is a multiple of three, so step 1000 is again the first
    // command, the MOV at address 900.
    EXPECT_EQ(ProtokollText(1000, 1), "900");
    // Address 950 is table row 950 - 899 = 51.
    EXPECT_EQ(Cell(1, 51), "7"); // the run's write stays
}

// A program whose run fails, the key that closes the box, the text expected in it, and the number
// of protocol rows already listed when it appears.
struct TErrorCase {
    const char* name;
    QStringList program;
    int closeKey;
    QString text;
    int rowsWhileShown;
};

void PrintTo(const TErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class ErrorBoxTest : public FormTest, public ::testing::WithParamInterface<TErrorCase> {};

// The row counts follow from where each run fails. MOV succeeds before the DIV, which gives row 0
// and row 1. The JMP itself succeeds too, and the fetch at 898 fails: 898 - 899 is row -1, the
// index in the message. The long operand fails in the first command, so only row 0 is there. A
// message that ends with a parenthesis gets no period.
const TErrorCase kErrorCases[] = {
    {"PeriodAppended", {"MOV 0", "5", "DIV 0", "0"}, Qt::Key_Return, "Division durch Null.", 2},
    {"EndsWithParenthesis", {"JMP", "898"}, Qt::Key_Escape,
     QString::fromUtf8("Listenindex \u00FCberschreitet das Maximum (-1)"), 2},
    // A quoted text is cut in the box; a cell of 100 MB would hold it for minutes.
    {"LongQuoteCut", {"MOV 0", QString(240, u'7') + u'x'}, Qt::Key_Return,
     u'\'' + QString(200, u'7') + QString::fromUtf8("\u2026' ist kein g\u00FCltiger Integerwert."), 1},
};

TEST_P(ErrorBoxTest, ShowsTheErrorAfterTheRowsBeforeIt)
{
    const TErrorCase& c = GetParam();
    TypeProgram(c.program);
    // No row count can be -1, so the comparison below also fails if the callback never runs.
    int rowsWhileShown = -1;
    TModalAnswers answers(c.closeKey);
    // Counted while the box is still open: this shows that the rows are listed before the error is
    // reported, not after the box is closed.
    answers.OnBox([&] { rowsWhileShown = ProtokollRows(); });
    answers.While([&] { Click("AblaufButton"); });

    // An ASSERT, because front() of an empty list would be undefined.
    ASSERT_EQ(answers.Boxes().size(), 1u);
    const TSeenBox& box = answers.Boxes().front();
    EXPECT_EQ(box.title, "Kelvaro");
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons.size(), 1);
    EXPECT_EQ(rowsWhileShown, c.rowsWhileShown);
    EXPECT_EQ(ProtokollRows(), c.rowsWhileShown);
    // The closed box must not stay behind as a modal window, which would block the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorBoxTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A program, the key that closes each box, and the notices expected, one box for each.
struct TNoticeCase {
    const char* name;
    QStringList program;
    int closeKey;
    QStringList notices;
};

void PrintTo(const TNoticeCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoticeBoxTest : public FormTest, public ::testing::WithParamInterface<TNoticeCase> {};

// HALT is in row 3 and SET 2 in row 7, hence the addresses 902 and 906. The operands between the
// commands are numbers and bring no notice. The second program shows that commands in lower case
// are known as well.
const TNoticeCase kNoticeCases[] = {
    {"TwoUnknownCommands", {"MOV 0", "1", "HALT", "2", "ADD 0", "3", "SET 2"}, Qt::Key_Escape,
     {"Unbekannter Befehl in HS 902", "Unbekannter Befehl in HS 906"}},
    {"NoUnknownCommand", {"mov 0", "1", "STO", "950"}, Qt::Key_Return, {"keine unbekannten Befehle"}},
};

TEST_P(NoticeBoxTest, ShowsOneBoxPerNoticeInOrder)
{
    const TNoticeCase& c = GetParam();
    TypeProgram(c.program);
    TModalAnswers answers(c.closeKey);
    answers.While([&] { Click("CheckButton"); });

    QStringList texts;
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    for (const TSeenBox& box : answers.Boxes()) {
        texts << box.text;
        EXPECT_EQ(box.title, "Kelvaro");
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        // The centres are whole pixels, so rounding may shift them slightly; a box over the
        // off-centre main window would be much farther away.
        EXPECT_LE((box.geometry.center() - screenCentre).manhattanLength(), 2);
    }
    // Comparing the whole lists checks the number of the boxes and their order along with the
    // texts.
    EXPECT_EQ(texts, c.notices);
}

INSTANTIATE_TEST_SUITE_P(Notices, NoticeBoxTest, ::testing::ValuesIn(kNoticeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a temporary folder of its own, deleted with the fixture, and helpers to put
// files there and to load them through the dialog.
class FileDialogTest : public FormTest {
protected:
    QByteArray FileBytes(const QString& name) const
    {
        QFile file(folder_.filePath(name));
        // The marker keeps a file that was never written apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Writes the bytes as they are, without changing line ends. The file is closed when the
    // function returns, so the path can go straight into a load. EXPECT and not ASSERT, because
    // ASSERT only works in functions that return void.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return file.fileName();
    }

    // Loads by way of the button and its dialog. Error boxes raised meanwhile are not checked, so
    // a test that cares about them must keep its own TModalAnswers.
    void Load(const QString& path)
    {
        TModalAnswers load;
        load.FileNames({path}).While([&] { Click("LadenSpeedButton"); });
    }

    QTemporaryDir folder_;
};

TEST_F(FileDialogTest, SavesAndLoadsThroughTheDialogs)
{
    TypeProgram({"MOV 0", "7"});
    TModalAnswers save;
    save.FileNames({folder_.filePath("prog")}).While([&] { Click("SpeichernSpeedButton"); });
    // The name was given without an extension and gets .asm. One line for each of the five table
    // rows: the header, the two typed rows and the two empty ones, which are saved too.
    EXPECT_EQ(FileBytes("prog.asm"), "Inhalt\r\nMOV 0\r\n7\r\n\r\n\r\n");
    EXPECT_EQ(save.Proposed(), QStringList{QString()});

    Click("ResetButton");
    ASSERT_EQ(Cell(1, 1), "");
    PressCell(3);
    TModalAnswers load;
    // The names answer the dialogs in turn; the empty one cancels the second dialog.
    load.FileNames({folder_.filePath("prog.asm"), QString()}).While([&] {
        Click("LadenSpeedButton");
        Click("LadenSpeedButton"); // proposes the file just loaded; cancelled
    });
    EXPECT_EQ(load.Proposed(), QStringList({QString(), folder_.filePath("prog.asm")}));
    EXPECT_TRUE(load.Boxes().empty());
    EXPECT_EQ(Cell(1, 1), "MOV 0");
    EXPECT_EQ(Cell(1, 2), "7");
    // The empty lines at the end count as rows again, so the table has the size it was saved with.
    EXPECT_EQ(Table().RowCount(), 5);
    // The cell was in row 3 before the load; loading moves it to the first program row, and the
    // grid's own index has to follow.
    EXPECT_EQ(Table().CurrentRow(), 1);
    const auto* grid = Control<TPrgStringGrid>("PrgStringGrid");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));

    TModalAnswers saveAgain;
    saveAgain.While([&] { Click("SpeichernSpeedButton"); }); // cancelled
    EXPECT_EQ(saveAgain.Proposed(), QStringList{folder_.filePath("prog.asm")});
}

TEST_F(FileDialogTest, LoadWhileACellIsBeingEditedKeepsTheLoadedTexts)
{
    const QString program = WriteFile("neu.asm", "Inhalt\r\nJMP\r\n900\r\nSTO\r\n");
    TypeProgram({"MOV 0"});
    Type("abc"); // row 2, its editor open
    ASSERT_TRUE(EditorOpen());
    Load(program);
    // Closing the editor must not store its abc in the new table, where row 2 now holds 900.
    EXPECT_EQ(Cell(1, 1), "JMP");
    EXPECT_EQ(Cell(1, 2), "900");
    EXPECT_EQ(Cell(1, 3), "STO");
    EXPECT_EQ(Table().RowCount(), 4);
}

TEST_F(FileDialogTest, LoadThatClosesTheOpenEditorLeavesTheFocusInTheTable)
{
    // Two lines, so the loaded table consists of the header and row 1.
    const QString program = WriteFile("prog.asm", "Inhalt\r\nJMP\r\n");
    const struct {
        const char* name;
        std::function<void()> editing;
    } cases[] = {
        {"RowLoadedAway",
         [&] {
             TypeProgram({"MOV 0", "7", "STO", "950"});
             Type("abc"); // row 5, beyond the loaded rows
         }},
        {"HeaderRowFixedAgain",
         [&] {
             // An empty file leaves the header as an ordinary row that can be edited. The load
             // that follows fixes it again, while its editor is still open.
             Load(WriteFile("leer.asm", ""));
             PressCell(0);
             Type("abc");
         }},
    };
    for (const auto& c : cases) {
        c.editing();
        ASSERT_TRUE(EditorOpen()) << c.name;
        Load(program);
        // An editor that vanishes with the focus in it would otherwise hand the focus to some
        // other control, and the user's next keys would go there.
        EXPECT_EQ(FocusedControl(), "PrgStringGrid") << c.name;
        Type("Q"); // replaces the text of the current cell, address 900
        EXPECT_EQ(Cell(1, 1), "Q") << c.name;
    }
}

TEST_F(FileDialogTest, CurrentCellStaysMarkedAfterTheTableChanges)
{
    const QString program = WriteFile("prog.asm", "Inhalt\r\nJMP\r\n900\r\n");
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"Load", [&] { Load(program); }},
        {"DeleteUnderTheCurrentCell", [&] { Click("LoeschenButton"); }},
        {"Neu", [&] { Click("ResetButton"); }},
    };
    TPrgStringGrid* grid = Control<TPrgStringGrid>("PrgStringGrid");
    for (const auto& c : cases) {
        TypeProgram({"MOV 0", "7", "STO", "950", "ADD 0", "1"});
        // Row 6 is the last typed row. It is gone after each of the three changes, so the current
        // cell has to move: the load leaves 3 rows, the deletion 6 and Neu 5, header included.
        PressCell(6);
        c.change();
        // Table and grid each keep a current row. The grid's index starts after the fixed rows, so
        // adding them makes the two comparable.
        EXPECT_EQ(grid->currentIndex().row() + Table().FixedRows(), Table().CurrentRow()) << c.name;
        EXPECT_TRUE(grid->selectionModel()->isSelected(grid->currentIndex())) << c.name;
    }
}

TEST_F(FileDialogTest, LoadShowsTheTableFromItsFirstRow)
{
    QByteArray lines = "Inhalt\r\n";
    for (int i = 0; i < 60; ++i)
        lines += "JMP\r\n";
    const QString program = WriteFile("lang.asm", lines);
    Load(program);
    QScrollBar* scrollBar = Control<TPrgStringGrid>("PrgStringGrid")->verticalScrollBar();
    // A click near the lower end of the scroll bar scrolls down without touching a cell.
    QTest::mouseClick(scrollBar, Qt::LeftButton, {}, {scrollBar->width() / 2, scrollBar->height() - 5});
    // Without this the final check for 0 would pass even if nothing had scrolled. As the current
    // cell is row 1 before and after, the second load must scroll back by itself.
    ASSERT_GT(scrollBar->value(), 0);
    ASSERT_EQ(Table().CurrentRow(), 1); // scrolling leaves the current cell
    Load(program);
    EXPECT_EQ(scrollBar->value(), 0);
}

TEST_F(FileDialogTest, LoadOfAnEmptyFileLeavesTheHeaderRowAnOrdinaryRow)
{
    TModalAnswers load;
    load.FileNames({WriteFile("leer.asm", "")}).While([&] { Click("LadenSpeedButton"); });
    ASSERT_EQ(load.Boxes().size(), 1u);
    EXPECT_EQ(load.Boxes().front().text,
              QString::fromUtf8("Die Anzahl fester Zeilen mu\u00DF kleiner als die Zeilenanzahl sein."));

    TPrgStringGrid* grid = Control<TPrgStringGrid>("PrgStringGrid");
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    // With only one row there can be no fixed row, so the header text shows up as model row 0, and
    // model rows equal table rows until the next good load.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "Inhalt");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
    PressCell(0);
    Key(Qt::Key_Down); // the header row is the filled last row: it grows, then the cell moves
    EXPECT_EQ(Table().RowCount(), 2);
    EXPECT_EQ(Table().CurrentRow(), 1);
    // No row is fixed now, so table row 1 with address 900 is model row 1, not 0.
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "900");

    Load(WriteFile("prog.asm", "Inhalt\r\nJMP\r\n"));
    EXPECT_FALSE(grid->horizontalHeader()->isHidden());
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "JMP");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
}

TEST_F(FileDialogTest, ChosenNameThatGivesNoProgramIsReported)
{
    // A FIFO without a writer would hold the window for ever.
    const QString fifo = folder_.filePath("fifo.asm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const struct {
        QString path;
        QString shown;
    } cases[] = {
        {folder_.filePath("fehlt.asm"), "Datei nicht gefunden."},
        {fifo, "Dateizugriff verweigert."},
    };
    TypeProgram({"JMP"});
    for (const auto& c : cases) {
        TModalAnswers load;
        load.FileNames({c.path}).While([&] { Click("LadenSpeedButton"); });
        ASSERT_EQ(load.Boxes().size(), 1u) << c.path.toStdString();
        EXPECT_EQ(load.Boxes().front().text, c.shown);
        // A load that fails leaves the typed program as it was.
        EXPECT_EQ(Cell(1, 1), "JMP");
    }
}

// A file named on the command line loads as the load button loads one, a
// missing one is reported in the error box, and the open dialog still
// proposes only what was chosen in it.
TEST_F(FileDialogTest, StartFileLoadsLikeTheLoadButton)
{
    form_->LoadStartFile(WriteFile("start.asm", "Inhalt\r\nMOV 0\r\n7\r\n"));
    // Three lines in the file, the header among them.
    EXPECT_EQ(Table().RowCount(), 3);
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->index(1, 1).data().toString(), "7");
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->model()->index(1, 0).data().toString(), "901");

    TModalAnswers missing;
    missing.While([&] { form_->LoadStartFile(folder_.filePath("fehlt.asm")); });
    ASSERT_EQ(missing.Boxes().size(), 1u);
    EXPECT_EQ(missing.Boxes().front().text, "Datei nicht gefunden.");
    EXPECT_EQ(Cell(1, 1), "MOV 0");

    TModalAnswers load;
    load.While([&] { Click("LadenSpeedButton"); });
    EXPECT_EQ(load.Proposed(), QStringList{QString()});
}

// The whole message reaches the box, a NUL byte of a loaded cell included.
TEST_F(FileDialogTest, ErrorBoxShowsAQuotedNulByte)
{
    // The length is given because a C string would end at the NUL: 8 bytes for the first line, 7
    // for the second and 5 for the third make 20.
    Load(WriteFile("nul.asm", QByteArray("Inhalt\r\nMOV 0\r\n5\0x\r\n", 20)));
    TModalAnswers answers;
    answers.While([&] { Click("AblaufButton"); });
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes().front().text,
              QStringLiteral("'5") + QChar(0) + QString::fromUtf8("x' ist kein g\u00FCltiger Integerwert."));
}

// Whatever stops an operation ends here with a message for the error box.
TEST(RunOperation, GivesTheMessageOfEveryFailure)
{
    // Needs no window. Success gives no message, a lack of memory gets a German text of its own,
    // and the other errors give their own message unchanged; the 7 again keeps the characters
    // after the NUL.
    const struct {
        const char* name;
        std::function<void()> operation;
        std::optional<std::string> message;
    } cases[] = {
        {"None", [] {}, std::nullopt},
        {"OwnErrorWithNul", [] { throw KelvaroError(std::string("'\0' ist", 7)); }, std::string("'\0' ist", 7)},
        {"OutOfMemory", [] { throw std::bad_alloc(); }, "Zu wenig Arbeitsspeicher"},
        {"Runtime", [] { throw std::length_error("basic_string::_M_create"); }, "basic_string::_M_create"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunOperation(c.operation), c.message) << c.name;
}

TEST_F(FormTest, InfoButtonShowsTheInfoWindowAsTheUserLeftIt)
{
    PressCell(1); // the cell editor opens
    ASSERT_TRUE(EditorOpen());
    Click("InfoSpeedButton");
    EXPECT_TRUE(info_->isVisible());
    // The window system activates a window some time after it is shown, so the test waits before
    // it looks at the editor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(info_.get()));
    EXPECT_TRUE(EditorOpen());
    // focusWidget() of the form is the control that has the focus within that window, even while
    // another window is active.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(form_->focusWidget()));

    info_->close();
    EXPECT_TRUE(info_->isHidden());
    info_->setGeometry(400, 300, 300, 200);
    // Pressed once while the window is hidden and once while it is open; neither press may reset
    // the place and size the user gave it.
    Click("InfoSpeedButton");
    Click("InfoSpeedButton");
    EXPECT_TRUE(info_->isVisible());
    EXPECT_EQ(info_->geometry(), QRect(400, 300, 300, 200));

    info_->showMinimized();
    // The button does not restore a minimized window either.
    Click("InfoSpeedButton");
    EXPECT_TRUE(info_->windowState() & Qt::WindowMinimized);
}

TEST_F(FormTest, ClosingTheMainWindowEndsTheProgram)
{
    int exitCode = -1;
    // Runs as soon as exec() below has started the event loop; the exit code can only come from a
    // loop that is running.
    QTimer::singleShot(0, [&] {
        Click("InfoSpeedButton");
        info_->close();
        Click("InfoSpeedButton"); // open again when the main window closes
        form_->close();
    });
    // Ends the loop with 1 if closing the main window does not, so the test fails instead of
    // hanging.
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    exitCode = QApplication::exec();
    EXPECT_EQ(exitCode, 0);
}

TEST_F(FormTest, ProtokollListMarksTheFirstColumnWhileItHasTheFocus)
{
    TypeProgram({"MOV 0", "5"});
    Click("AblaufButton");
    auto* list = Control<TAblaufListView>("AblaufListView");
    const QModelIndex stepCell = list->model()->index(1, 0);
    const QRect stepRect = list->visualRect(stepCell);
    const QRect acRect = list->visualRect(list->model()->index(1, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, stepRect.center());
    ASSERT_EQ(FocusedControl(), "AblaufListView");
    const QColor highlight = list->palette().color(QPalette::Highlight);
    auto marked = [&](const QRect& cell) {
        // Takes one pixel of the drawn list, 2 pixels inside the corner of the cell and so away
        // from its text. The three colour differences together may reach 39, which allows for a
        // style that tints the highlight a little.
        const QColor shown = list->viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(2, 2));
        return std::abs(shown.red() - highlight.red()) + std::abs(shown.green() - highlight.green())
                   + std::abs(shown.blue() - highlight.blue())
            < 40;
    };
    EXPECT_TRUE(marked(stepRect));
    EXPECT_FALSE(marked(acRect));

    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, {25, 5}); // no sorting
    EXPECT_EQ(ProtokollText(0, 0), "0");

    // A further click on the marked step number opens its editor.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, stepRect.center());
    // Qt waits for a possible double click before a click on a selected cell opens the editor, so
    // the line edit does not appear at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProtokollText(1, 0) == "x"; }));

    // A click into the table takes the focus from the list, and the mark has to go with it.
    PressCell(2);
    EXPECT_FALSE(marked(stepRect));
}

} // namespace
