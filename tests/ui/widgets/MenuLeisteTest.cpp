// The main window's menu bar: its menus in their order, items chosen with
// the mouse, and the shortcuts wherever the focus is in the window.
#include "FormFixture.h"

#include "ui/widgets/MenuLeiste.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QScreen>
#include <QTest>

namespace {

// Answers a single hint itself and passes every other one on, so that dialog button boxes ask for
// icons whatever the platform's own style says.
class TButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class MenuLeisteTest : public FormTest {
protected:
    // Reads the texts from the bar's actions in their order, ampersands included, so an
    // expectation on them fixes the order and the underlined letters at once.
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* action : form_->menuBar()->actions())
            titles << action->text();
        return titles;
    }
};

TEST_F(MenuLeisteTest, MenusStandInTheirOrderAndAreMadeOnce)
{
    // The letters after the ampersands are D, B, A, u, n and H: six different ones, so that Alt
    // with a letter opens one menu and not a choice between two.
    EXPECT_EQ(MenuTitles(), QStringList({"&Datei", "&Bearbeiten", "&Ablauf", "A&ufgabe", "A&nsicht", "&Hilfe"}));
    QMenu* aufgabe = Control<QMenu>("AufgabeMenu");
    QMenu* ansicht = Control<QMenu>("AnsichtMenu");
    auto* menus = form_->findChild<TMenuLeiste*>();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->Menu(TMenu::Aufgabe), aufgabe);
    EXPECT_EQ(menus->Menu(TMenu::Ansicht), ansicht);
    // Counted again after the calls to Menu(): had a call made a new menu instead of giving back
    // the one that exists, there would now be more than six titles.
    EXPECT_EQ(MenuTitles().size(), 6);
}

TEST_F(MenuLeisteTest, ItemsChosenWithTheMouseCallTheirHandlers)
{
    TypeProgram({"MOV 0", "5"});
    Choose("AblaufMenu", "StartenAction");
    EXPECT_EQ(ProtokollRows(), 2);
    EXPECT_EQ(ProtokollText(1, 2), "5");

    Choose("DateiMenu", "NeuAction");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Table().RowCount(), 5);

    // As a desktop whose style puts pictures on dialog buttons.
    const QString styleName = QApplication::style()->name();
    // The application takes ownership of the new style and deletes the one before. So only the old
    // style's name is kept, and a fresh style is made from it afterwards.
    QApplication::setStyle(new TButtonIconStyle);
    TModalAnswers answers;
    // Starts as true so that the expectation below also fails when no box opens and the callback
    // never runs.
    bool buttonIcons = true;
    // The buttons are looked at from within the callback, while the box is open; once it has
    // closed there is no active modal widget to search.
    answers.OnBox([&] {
        buttonIcons = false;
        for (const QAbstractButton* button : QApplication::activeModalWidget()->findChildren<QAbstractButton*>())
            buttonIcons = buttonIcons || !button->icon().isNull();
    });
    answers.While([&] { Choose("HilfeMenu", "UeberAction"); });
    // Set back before the first assertion, since a failing ASSERT leaves the function and the
    // tests after it would run in the wrong style.
    QApplication::setStyle(styleName);
    EXPECT_FALSE(buttonIcons) << "no button bears the style's picture, as on the other boxes";
    // Stops here unless there is one box, because front() of an empty container is undefined.
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes().front().title, "Über Kelvaro");
    EXPECT_TRUE(answers.Boxes().front().text.startsWith("Kelvaro 1."));
}

enum class TFocus { Protokoll, CellEditor, SpinField };

// One row of the shortcut table: where the focus is, which key is pressed, and what must be seen
// afterwards. The name becomes part of the test's name.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the row's raw bytes.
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
            // Typing into the pressed cell opens its editor, and the letter stays there as the
            // program's text while the shortcut is tried.
            PressCell(1);
            Type("x");
            ASSERT_TRUE(EditorOpen());
            break;
        case TFocus::SpinField: Control<TSpinEdit>("Speicher1SpinEdit")->setFocus(); break;
        }
    }
};

// F9 gives two protocol rows from the cell editor, where "x" has been typed, but one from the spin
// field, where the table is as it was at the start. The names may hold only letters and digits and
// must differ, as GoogleTest builds test names from them.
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
    // The key is sent inside While(), because a box or dialog that it opens runs its own event
    // loop and must be answered before the call can return.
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
    // The text was still in the open editor and Return was not pressed, so closing the window has
    // to put it into the cell first.
    EXPECT_EQ(Cell(1, 1), "x");
}

TEST_F(MenuLeisteTest, F9FromASpinFieldRunsWithItsValueClamped)
{
    TypeProgram({"JMP", "900"});
    Control<QCheckBox>("BegrenzerCheckBox")->setChecked(true);
    Control<TSpinEdit>("EndlosSpinEdit")->setFocus();
    // Selected first so that the typed digits replace the old value instead of being added to it.
    Control<TSpinEdit>("EndlosSpinEdit")->selectAll();
    Type("5000");
    Key(Qt::Key_F9);
    // F9 leaves the focus in the field, so the clamping cannot wait for the focus to leave: 5000
    // has to become 1000 before the run reads it. The protocol then has 1000 rows and one more.
    EXPECT_EQ(Control<TSpinEdit>("EndlosSpinEdit")->text(), "1000");
    EXPECT_EQ(ProtokollRows(), 1001);
}

TEST_F(MenuLeisteTest, AnsichtMenuZoomsAndShowsTheLooks)
{
    QStringList items;
    QList<QKeySequence> shortcuts;
    for (const QAction* action : Control<QMenu>("AnsichtMenu")->actions()) {
        // Separators have neither text nor shortcut. Skipping them keeps both lists in step, so
        // that the first three shortcuts belong to the three zoom items.
        if (!action->isSeparator()) {
            items << action->text();
            shortcuts << action->shortcut();
        }
    }
    EXPECT_EQ(
        items,
        QStringList({"Vergrößern", "Verkleinern", "Originalgröße", "Hell", "Dunkel", "Hoher Kontrast", "Tafelleiste",
                     "Prozessor"}));
    EXPECT_EQ(shortcuts.mid(0, 3), QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                                         QKeySequence(Qt::CTRL | Qt::Key_0)}));
    EXPECT_TRUE(Control<QAction>("HellAction")->isChecked());
    EXPECT_FALSE(Control<QAction>("VerkleinernAction")->isEnabled());
    EXPECT_FALSE(Control<QAction>("OriginalgroesseAction")->isEnabled());

    Choose("AnsichtMenu", "VergroessernAction");
    EXPECT_EQ(form_->Ansicht().Zoom(), 125);
    // The geometry at 100 % times 1.25, rounded: 8 gives 10, 137 gives 171.25 and so 171, 409
    // gives 511.25 and so 511.
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->geometry(), QRect(10, 10, 171, 511));
    Choose("AnsichtMenu", "DunkelAction");
    EXPECT_EQ(form_->Ansicht().Look(), TLook::Dunkel);
    EXPECT_TRUE(Control<QAction>("DunkelAction")->isChecked());
    EXPECT_FALSE(Control<QAction>("HellAction")->isChecked());
    Choose("AnsichtMenu", "OriginalgroesseAction");
    EXPECT_EQ(form_->Ansicht().Zoom(), 100);
    // Must be exact again. Dividing the rounded width by 1.25 would give 136.8, so rounding must
    // not build up from one zoom to the next.
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->geometry(), QRect(8, 8, 137, 409));
}

TEST_F(MenuLeisteTest, ZoomShortcutsWorkFromTheCellEditorToo)
{
    // Each step starts from the zoom that the one before left. Ctrl with the equals key counts as
    // plus, since on many keyboards plus is that key with Shift. The last step shows that minus
    // stops at 100.
    struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } const steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 125},  {Qt::Key_Equal, Qt::ControlModifier, 150},
        {Qt::Key_Minus, Qt::ControlModifier, 125}, {Qt::Key_Plus, Qt::ControlModifier, 150},
        {Qt::Key_0, Qt::ControlModifier, 100},     {Qt::Key_Minus, Qt::ControlModifier, 100},
    };
    PressCell(1);
    Type("x");
    ASSERT_TRUE(EditorOpen());
    for (const auto& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(form_->Ansicht().Zoom(), step.zoom);
    }
    EXPECT_EQ(Cell(1, 1), "x") << "no key reached the cell";
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Plus, Qt::ControlModifier);
    // 300 %, or as far as the screen takes the window.
    const QRect available = form_->screen()->availableGeometry();
    // On a lower screen 300 % is not demanded. There it is enough that the zoom went beyond 150,
    // that the window with its title bar and borders fits, and that no further enlarging is
    // offered.
    if (available.height() >= 1500) {
        EXPECT_EQ(form_->Ansicht().Zoom(), 300);
    }
    EXPECT_GT(form_->Ansicht().Zoom(), 150);
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
    EXPECT_FALSE(Control<QAction>("VergroessernAction")->isEnabled());
}

} // namespace
