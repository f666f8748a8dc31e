// When the table raises its two events: KeyDown before a key takes effect,
// Click after the current cell moved (or its editor opened), and neither
// where the growth rule must not run. The record shows each event as K or
// C with the current row and the current cell's text at that moment, and
// "e" when the cell editor was open.
#include "FormFixture.h"

#include "ui/tabelle/PrgStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

class GridEventTest;

struct TEventCase {
    const char* name;
    int startRow;      // the current row before the action
    bool startEditing; // the cell editor is open on it
    std::function<void(GridEventTest&)> action;
    const char* expected;
    const char* focusAfter = "PrgStringGrid";
};

void PrintTo(const TEventCase& c, std::ostream* out)
{
    *out << c.name;
}

class GridEventTest : public FormTest, public ::testing::WithParamInterface<TEventCase> {
public:
    using FormTest::Key;
    using FormTest::PressCell;
    using FormTest::Type;

    void Wheel(int delta)
    {
        QWidget* viewport = Grid()->viewport();
        const QPointF at(viewport->rect().center());
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }

    void PressAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

    // Through the window system, which makes the second press a double click.
    void DoubleClickCell(int row)
    {
        const QPoint at = Grid()->viewport()->mapTo(form_.get(), CellCentre(row, 1));
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {}, at);
    }

    QPoint CellCentre(int row, int column) const
    {
        return Grid()->visualRect(Grid()->model()->index(row - 1, column)).center();
    }

    TPrgStringGrid* Grid() const { return Control<TPrgStringGrid>("PrgStringGrid"); }

protected:
    void SetUp() override
    {
        FormTest::SetUp();
        QObject::connect(Grid(), &TPrgStringGrid::KeyDown, form_.get(), [this] { Record('K'); });
        QObject::connect(Grid(), &TPrgStringGrid::Click, form_.get(), [this] { Record('C'); });
    }

    void Record(char event)
    {
        const int row = Table().CurrentRow();
        record_ += event + std::to_string(row) + ":" + Cell(1, row) + (EditorOpen() ? "e" : "") + " ";
    }

    std::string record_;
};

const TEventCase kEventCases[] = {
    {"DownNotOnLastRow", 1, false, [](GridEventTest& t) { t.Key(Qt::Key_Down); },
     "K1: C2: "},
    {"DownOnLastRow", 4, false, [](GridEventTest& t) { t.Key(Qt::Key_Down); }, "K4: "},
    // The Ctrl key is a key press of its own.
    {"CtrlEnd", 1, false,
     [](GridEventTest& t) { t.Key(Qt::Key_End, Qt::ControlModifier); }, "K1: K1: C4: "},
    {"LetterFiresKeyDownBeforeItEnters", 2, false,
     [](GridEventTest& t) { t.Type("ab"); }, "K2: K2:ae "},
    {"ShiftAlone", 1, false, [](GridEventTest& t) { t.Key(Qt::Key_Shift); }, "K1: "},
    {"EnterOpensThenCloses", 1, false,
     [](GridEventTest& g) {
         g.Key(Qt::Key_Return);
         g.Type("x");
         g.Key(Qt::Key_Return);
     },
     "K1: K1:e K1:xe "},
    {"UpInEditorFiresEachEventOnce", 2, true,
     [](GridEventTest& t) { t.Key(Qt::Key_Up); }, "K2:e C1: "},
    {"ShiftInEditor", 2, true, [](GridEventTest& t) { t.Key(Qt::Key_Shift); },
     "K2:e "},
    {"PressOnContentCell", 1, false, [](GridEventTest& t) { t.PressCell(3); },
     "C3: "},
    {"PressOnCurrentCellOpensEditorFirst", 1, false,
     [](GridEventTest& t) { t.PressCell(1); }, "C1:e "},
    {"RightPress", 1, false,
     [](GridEventTest& t) { t.PressCell(3, Qt::RightButton); }, ""},
    {"PressOnAddressCell", 1, false,
     [](GridEventTest& g) {
         g.PressAt(g.Grid()->viewport(), g.CellCentre(3, 0));
     },
     ""},
    {"PressOnHeader", 1, false,
     [](GridEventTest& g) {
         g.PressAt(g.Grid()->horizontalHeader()->viewport(), {70, 9});
     },
     ""},
    {"PressBelowLastRow", 1, false,
     [](GridEventTest& g) {
         g.PressAt(g.Grid()->viewport(), {80, 300});
     },
     ""},
    {"DoubleClickFiresOneClick", 1, false,
     [](GridEventTest& t) { t.DoubleClickCell(3); }, "C3: "},
    {"WheelNotchMovesThenClicks", 1, false, [](GridEventTest& t) { t.Wheel(-120); },
     "C2: "},
    {"WheelAtFirstRow", 1, false, [](GridEventTest& t) { t.Wheel(120); }, ""},
    {"TabLeavesTheTable", 1, false, [](GridEventTest& t) { t.Key(Qt::Key_Tab); }, "",
     "AblaufButton"},
    {"TabLeavesTheEditor", 2, true, [](GridEventTest& t) { t.Key(Qt::Key_Tab); }, "",
     "AblaufButton"},
};

TEST_P(GridEventTest, FiresAsTheGrowthRuleNeeds)
{
    const TEventCase& c = GetParam();
    PressCell(c.startRow);
    if (!c.startEditing && EditorOpen())
        Key(Qt::Key_Escape);
    if (c.startEditing && !EditorOpen())
        Key(Qt::Key_F2);
    ASSERT_EQ(EditorOpen(), c.startEditing);
    record_.clear();

    c.action(*this);

    EXPECT_EQ(record_, c.expected);
    EXPECT_EQ(FocusedControl().toStdString(), c.focusAfter);
}

INSTANTIATE_TEST_SUITE_P(Events, GridEventTest, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+V on the table's current cell or in its open editor: each line of
// the clipboard's text fills a cell of its own from the current one down,
// and the table grows as typing the lines one after another grows it.
class GridPasteTest : public FormTest {
protected:
    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }

    // The content cells of the rows from 900 on, as the table holds them.
    std::vector<std::string> Contents() const
    {
        std::vector<std::string> texts;
        for (int row = 1; row < Table().RowCount(); ++row)
            texts.push_back(Cell(1, row));
        return texts;
    }

    // What the grid shows of them.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        const QAbstractItemModel* model = Control<TPrgStringGrid>("PrgStringGrid")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(model->index(row, 1).data().toString().toStdString());
        return texts;
    }

    QString EditorText() const
    {
        for (const QLineEdit* editor : Control<TPrgStringGrid>("PrgStringGrid")->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor->text();
        return QStringLiteral("(no editor)");
    }
};

struct TPasteCase {
    const char* name;
    const char* text;
    std::vector<std::string> contents; // the rows from 900 on
};

void PrintTo(const TPasteCase& c, std::ostream* out)
{
    *out << c.name;
}

const TPasteCase kPasteCases[] = {
    {"ProgramWithCrLf", "MOV 0\r\n5\r\nSTO\r\n907\r\nHALT\r\n", {"MOV 0", "5", "STO", "907", "HALT"}},
    {"LinesEndedByLf", "JMP\n900", {"JMP", "900", "", ""}},
    {"LinesEndedByCr", "JMP\r900\r", {"JMP", "900", "", ""}},
    {"EmptyLinesKeepTheirRows", "a\n\nb\n\n\nc", {"a", "", "b", "", "", "c"}},
    {"OneLineWithAStrayCr", "MOV 0\r", {"MOV 0", "", "", ""}},
    {"OneLine", "MOV 0", {"MOV 0", "", "", ""}},
};

class GridPasteCaseTest : public GridPasteTest,
                          public ::testing::WithParamInterface<std::tuple<TPasteCase, bool>> {};

TEST_P(GridPasteCaseTest, FillsACellPerLineFromTheCurrentOneDown)
{
    const auto& [c, inEditor] = GetParam();
    PressCell(1); // on the current cell: opens its editor
    if (!inEditor)
        Key(Qt::Key_Escape);
    ASSERT_EQ(EditorOpen(), inEditor);

    Paste(QString::fromLatin1(c.text));

    EXPECT_EQ(Contents(), c.contents);
    EXPECT_EQ(Shown(), c.contents);
    for (int row = 1; row < Table().RowCount(); ++row)
        EXPECT_EQ(Cell(0, row), std::to_string(row + 899));
    EXPECT_EQ(Table().CurrentRow(), 1);
    EXPECT_EQ(EditorOpen(), inEditor);
    if (inEditor) {
        EXPECT_EQ(EditorText().toStdString(), c.contents.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, GridPasteCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kPasteCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "IntoTheEditor" : "OntoTheTable");
                         });

// In the editor the pasted text goes where the cursor stands, as any paste
// does there: what stood before it begins the first line.
TEST_F(GridPasteTest, InTheEditorTheTextBeforeTheCursorBeginsTheFirstLine)
{
    PressCell(1);
    Key(Qt::Key_Escape);
    Type("MOV");
    Paste(" 0\r");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"MOV 0", "", "", ""}));
    EXPECT_EQ(EditorText(), "MOV 0");
    Paste("\n5\nSTO\n");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"MOV 0", "5", "STO", ""}));
    EXPECT_EQ(EditorText(), "MOV 0");
}

// The editor's own menu pastes the same way as its paste key.
TEST_F(GridPasteTest, TheEditorsMenuPastesLinesIntoTheirCells)
{
    PressCell(1);
    Key(Qt::Key_Escape);
    Type("x");
    Key(Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("JMP\r\n900\r\n");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    const QPoint at = editor->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
    QApplication::sendEvent(editor, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The item named with the paste key, in whatever language.
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> items = menu->actions();
    const auto paste = std::find_if(items.begin(), items.end(),
                                    [&](QAction* item) { return item->text().endsWith(u'\t' + pasteKey); });
    ASSERT_NE(paste, items.end());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*paste).center());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"JMP", "900", "", ""}));
    EXPECT_EQ(EditorText(), "JMP");
}

// A paste into the filled last row: its Ctrl key grows the table first, as
// any key does there, and then the lines fill the rows from the current one.
TEST_F(GridPasteTest, OnTheFilledLastRowTheKeyGrowsTheTableFirst)
{
    TypeProgram({"a", "b", "c", "d"});
    PressCell(4);
    Key(Qt::Key_Escape);
    Paste("x\ny\nz");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"a", "b", "c", "x", "y", "z"}));
    EXPECT_EQ(Table().RowCount(), 7);
    EXPECT_EQ(Cell(0, 6), "905");
    Key(Qt::Key_Shift);
    EXPECT_EQ(Table().RowCount(), 8);
}

// Saved and loaded again, every line stands in the row it was shown in.
TEST_F(GridPasteTest, ASaveAfterAPasteLoadsBackAsShown)
{
    QTemporaryDir folder;
    PressCell(1);
    ASSERT_TRUE(EditorOpen());
    Paste("MOV 0\r\n5\r\n\r\nADD 0\r\n2\n");
    const std::vector<std::string> shown = Shown();
    TModalAnswers().FileNames({folder.filePath("prog.asm")}).While([&] { Click("SpeichernSpeedButton"); });
    Click("ResetButton");
    TModalAnswers().FileNames({folder.filePath("prog.asm")}).While([&] { Click("LadenSpeedButton"); });
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Contents(), (std::vector<std::string>{"MOV 0", "5", "", "ADD 0", "2"}));
}

// A paste is an edit like typing: a stepping run reads the pasted cells at
// its next step, and while a demonstration plays the table takes none.
TEST_F(GridPasteTest, TheRunTakesAPasteAsAnEdit)
{
    TypeProgram({"MOV 0", "5", "MOV 0", "1"});
    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    PressCell(3);
    Key(Qt::Key_Escape);
    Paste("ADD 0\n3\nJMP\n900\n");
    Key(Qt::Key_F8);
    EXPECT_EQ(ProtokollText(2, 2), "8");

    Control<QAction>("Tempo20Action")->trigger();
    const int stepped = ProtokollRows();
    Key(Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProtokollRows() > stepped; }));
    ASSERT_TRUE(Control<QAction>("AnhaltenAction")->isEnabled());
    PressCell(1);
    const std::vector<std::string> before = Contents();
    Paste("x\ny\nz\nw\nv\nu");
    EXPECT_EQ(Contents(), before);
    Key(Qt::Key_Escape);
}

} // namespace
