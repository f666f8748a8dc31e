// "Bearbeiten" with "Rückgängig" and "Wiederholen" in the main window, by
// their keys and through the menu, and the focus after a box.
#include "FormFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class UndoTest : public FormTest {
protected:
    bool Enabled(const char* item) const { return Control<QAction>(item)->isEnabled(); }
    // Rückgängig and Wiederholen as the menu offers them.
    std::pair<bool, bool> Offered() const { return {Enabled("RueckgaengigAction"), Enabled("WiederholenAction")}; }
};

TEST_F(UndoTest, TheMenuStandsBetweenDateiAndAblauf)
{
    QStringList menus;
    for (QAction* action : form_->menuBar()->actions())
        menus << action->menu()->objectName();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus.mid(0, 3), (QStringList{"DateiMenu", "BearbeitenMenu", "AblaufMenu"}));
    EXPECT_EQ(Control<QAction>("RueckgaengigAction")->text(), QString::fromUtf8("Rückgängig"));
    EXPECT_EQ(Control<QAction>("WiederholenAction")->text(), "Wiederholen");
}

// Each cell typed is one change, taken back and done again by the keys,
// the items offered only while there is something to undo or redo.
TEST_F(UndoTest, KeysTakeTypedCellsBackAndDoThemAgain)
{
    EXPECT_EQ(Offered(), std::pair(false, false));
    TypeProgram({"MOV 0", "5"});
    ASSERT_EQ(Cell(1, 2), "5");
    EXPECT_EQ(Offered(), std::pair(true, false));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 1), "MOV 0");
    EXPECT_EQ(Offered(), std::pair(true, true));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Offered(), std::pair(false, true));

    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 1), "MOV 0");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Cell(1, 2), "5");
    EXPECT_EQ(Offered(), std::pair(true, false));
    EXPECT_EQ(Control<QAbstractItemView>("PrgStringGrid")->model()->index(1, 1).data().toString(), "5")
        << "the view shows the cell redone";
}

// In the open cell editor the typed text is in its cell already: Ctrl+Z
// closes the editor and takes the whole text back.
TEST_F(UndoTest, CtrlZInTheCellEditorTakesItsWholeTextBack)
{
    TypeProgram({"JMP"});
    Type("MOV 5");
    ASSERT_TRUE(EditorOpen());
    ASSERT_EQ(Cell(1, 2), "MOV 5");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 1), "JMP");
    EXPECT_EQ(FocusedControl(), "PrgStringGrid");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 2), "MOV 5");
}

// Rows inserted are taken out again, and the view follows the table's rows.
TEST_F(UndoTest, RowsInsertedAreUndoneInTheView)
{
    TypeProgram({"MOV 0", "5", "STO", "950", "JMP", "900"});
    const int rows = Table().RowCount();
    PressCell(3);
    Click("EinfuegenButton");
    ASSERT_EQ(Table().RowCount(), rows + 2);
    Control<QWidget>("PrgStringGrid")->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Table().RowCount(), rows);
    EXPECT_EQ(Control<QAbstractItemView>("PrgStringGrid")->model()->rowCount(), rows - 1);
    EXPECT_EQ(Cell(1, 3), "STO");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Control<QAbstractItemView>("PrgStringGrid")->model()->rowCount(), rows + 1);
    EXPECT_EQ(Cell(1, 5), "STO");
}

// A run's writes are one change: the program comes back as it stood
// before "Ablauf starten". A demonstration takes no undo.
TEST_F(UndoTest, TheMenuTakesARunsWritesBack)
{
    TypeProgram({"MOV 0", "7", "STO", "950"});
    Click("AblaufButton");
    ASSERT_EQ(Cell(1, 51), "7");
    Choose("BearbeitenMenu", "RueckgaengigAction");
    EXPECT_EQ(Cell(1, 51), "");
    EXPECT_EQ(Cell(1, 4), "950");
    Choose("BearbeitenMenu", "WiederholenAction");
    EXPECT_EQ(Cell(1, 51), "7");

    Key(Qt::Key_F7);
    EXPECT_EQ(Offered(), std::pair(false, false));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Offered().first, true);
}

struct TBoxCase {
    const char* name;
    const char* control; // that has the focus before the action
    int key;             // the action's key, with Ctrl for Ctrl+O and Ctrl+K
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const TBoxCase& c, std::ostream* out)
{
    *out << c.name;
}

class BoxFocusTest : public FormTest, public ::testing::WithParamInterface<TBoxCase> {};

// After the error box of a run, the notice boxes of "Prg-Check" and the
// error box after a file dialog, the window is active again with the
// focus where it was.
TEST_P(BoxFocusTest, TheFocusReturnsToTheControlThatHadIt)
{
    const TBoxCase& c = GetParam();
    TypeProgram({"MOV 0", "5", "DIV 0", "0", "XYZ"});
    Control<QWidget>(c.control)->setFocus();
    QTRY_COMPARE(FocusedControl(), QString::fromLatin1(c.control));
    TModalAnswers answers;
    answers.FileNames({"/nicht/da.asm"}).While([&] { Key(c.key, c.modifiers); });
    ASSERT_GE(answers.Boxes().size(), 1u);
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    EXPECT_EQ(FocusedControl(), c.control);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxFocusTest,
    ::testing::Values(TBoxCase{"RunErrorFromTheTable", "PrgStringGrid", Qt::Key_F9, {}},
                      TBoxCase{"RunErrorFromACheckBox", "BegrenzerCheckBox", Qt::Key_F9, {}},
                      TBoxCase{"NoticesFromTheList", "AblaufListView", Qt::Key_K, Qt::ControlModifier},
                      TBoxCase{"NoticesFromAButton", "ResetButton", Qt::Key_K, Qt::ControlModifier},
                      TBoxCase{"LoadErrorFromACheckBox", "Speicher2CheckBox", Qt::Key_O, Qt::ControlModifier},
                      TBoxCase{"LoadErrorFromASpinField", "Speicher1SpinEdit", Qt::Key_O, Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
