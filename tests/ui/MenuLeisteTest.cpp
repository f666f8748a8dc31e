// The main window's menu bar: its menus in their order, items chosen with
// the mouse, and the shortcuts wherever the focus is in the window.
#include "FormFixture.h"

#include "ui/MenuLeiste.h"
#include "ui/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class MenuLeisteTest : public FormTest {
protected:
    // Reads the titles from left to right as the bar holds them, with the & that marks the access
    // key.
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* action : form_->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // Opens the menu by a click on its title and clicks the item.
    void Choose(const char* menuName, const char* itemName)
    {
        QMenuBar* bar = form_->menuBar();
        auto* menu = Control<QMenu>(menuName);
        auto* item = Control<QAction>(itemName);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(menu && item);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        // The item can be hit only once the menu is on the screen, so the second click waits for
        // it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
};

TEST_F(MenuLeisteTest, MenusStandInTheirOrderWhoeverAddsThemFirst)
{
    EXPECT_EQ(MenuTitles(), QStringList({"&Datei", "&Ablauf", "&Hilfe"}));
    // Ansicht is asked for before Aufgabe, yet must end up to the right of it, so the place cannot
    // come from the order of the calls.
    QMenu* ansicht = form_->Menus().Menu(TMenu::Ansicht);
    QMenu* aufgabe = form_->Menus().Menu(TMenu::Aufgabe);
    // Asking again returns the same menu; the titles below would otherwise show it twice.
    EXPECT_EQ(form_->Menus().Menu(TMenu::Ansicht), ansicht);
    EXPECT_EQ(MenuTitles(), QStringList({"&Datei", "&Ablauf", "A&ufgabe", "A&nsicht", "&Hilfe"}));
    EXPECT_EQ(aufgabe->objectName(), "AufgabeMenu");
}

TEST_F(MenuLeisteTest, ItemsChosenWithTheMouseCallTheirHandlers)
{
    TypeProgram({"MOV 0", "5"});
    Choose("AblaufMenu", "StartenAction");
    // One executed command gives two rows: the protocol has one row more than there were steps.
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(ProtokollText(1, 2), "5");

    Choose("DateiMenu", "NeuAction");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Table().RowCount(), 5);

    TModalAnswers answers;
    // The box is modal and would hold up the click, so the item is chosen inside While, which
    // answers it and records its title and text.
    answers.While([&] { Choose("HilfeMenu", "UeberAction"); });
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes().front().title, "Über Kelvaro");
    EXPECT_TRUE(answers.Boxes().front().text.startsWith("Kelvaro 1."));
}

enum class TFocus { Protokoll, CellEditor, SpinField };

struct TShortcutCase {
    const char* name;
    TFocus focus;
    int key;
    Qt::KeyboardModifiers modifiers;
    // What the item's handler shows: boxes and dialogs seen, protocol rows, windows.
    int boxes;
    int dialogs;
    int protokollRows;
    bool infoShown;
};

// GoogleTest finds this by its name and prints the row's name with it instead of the raw bytes of
// the struct.
void PrintTo(const TShortcutCase& c, std::ostream* out)
{
    *out << c.name;
}

class MenuShortcutTest : public MenuLeisteTest, public ::testing::WithParamInterface<TShortcutCase> {
protected:
    void PutFocus(TFocus focus)
    {
        switch (focus) {
        case TFocus::Protokoll: break; // where it is after start-up
        case TFocus::CellEditor:
            // Typing also puts an "x" into the first cell. The runs therefore differ: F9 gives two
            // rows from the cell editor, but one from a spin field, where the table is still
            // empty.
            PressCell(1);
            Type("x");
            ASSERT_TRUE(EditorOpen());
            break;
        case TFocus::SpinField: form_->Speicher1SpinEdit->setFocus(); break;
        }
    }
};

const TShortcutCase kShortcutCases[] = {
    {"CtrlKChecksFromTheCellEditor", TFocus::CellEditor, Qt::Key_K, Qt::ControlModifier, 1, 0, 0, false},
    {"CtrlKChecksFromTheProtocol", TFocus::Protokoll, Qt::Key_K, Qt::ControlModifier, 1, 0, 0, false},
    {"F9RunsFromTheCellEditor", TFocus::CellEditor, Qt::Key_F9, Qt::NoModifier, 0, 0, 2, false},
    {"F9RunsFromASpinField", TFocus::SpinField, Qt::Key_F9, Qt::NoModifier, 0, 0, 1, false},
    {"F1ShowsTheInfoWindow", TFocus::CellEditor, Qt::Key_F1, Qt::NoModifier, 0, 0, 0, true},
    {"CtrlOOpensTheLoadDialog", TFocus::CellEditor, Qt::Key_O, Qt::ControlModifier, 0, 1, 0, false},
    {"CtrlSOpensTheSaveDialog", TFocus::SpinField, Qt::Key_S, Qt::ControlModifier, 0, 1, 0, false},
};

TEST_P(MenuShortcutTest, WorksWhereverTheFocusIs)
{
    const TShortcutCase& c = GetParam();
    PutFocus(c.focus);
    TModalAnswers answers;
    // Some of the shortcuts open a modal box or dialog, so the key is pressed while the answers
    // are active.
    answers.While([&] { Key(c.key, c.modifiers); });
    EXPECT_EQ(static_cast<int>(answers.Boxes().size()), c.boxes);
    EXPECT_EQ(answers.Proposed().size(), c.dialogs);
    EXPECT_EQ(ProtokollRows(), c.protokollRows);
    EXPECT_EQ(info_->isVisible(), c.infoShown);
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, MenuShortcutTest, ::testing::ValuesIn(kShortcutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuLeisteTest, CtrlQInTheCellEditorClosesTheWindow)
{
    PressCell(1);
    Type("x");
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form_->isVisible());
    // The letter typed in the still open editor must not be lost when the window closes.
    EXPECT_EQ(Cell(1, 1), "x");
}

TEST_F(MenuLeisteTest, F9FromASpinFieldRunsWithItsValueClamped)
{
    // A jump to itself, so that only the limiter ends the run and the number of rows shows the
    // limit in force.
    TypeProgram({"JMP", "900"});
    form_->BegrenzerCheckBox->setChecked(true);
    form_->EndlosSpinEdit->setFocus();
    // Selected first, so that the typed digits replace the old value instead of joining it.
    form_->EndlosSpinEdit->selectAll();
    Type("5000");
    // Pressed straight after typing, so the field must bring 5000 down to 1000 before the run
    // reads it.
    Key(Qt::Key_F9);
    EXPECT_EQ(form_->EndlosSpinEdit->text(), "1000");
    // 1000 steps and the one extra row; an unclamped 5000 would give 5001.
    EXPECT_EQ(ProtokollRows(), 1001);
}

} // namespace
