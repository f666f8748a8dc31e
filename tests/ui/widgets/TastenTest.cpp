// The keyboard beside the shortcuts: underlined letters in the menus,
// Shift+F10 for a context menu, Esc for the task window, and Pos1 and Ende
// in the table.
#include "FormFixture.h"

#include "task/Pruefung.h"
#include "ui/aufgabe/AufgabeUnit.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/widgets/MenuLeiste.h"
#include "ui/widgets/Mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// The underlined letter of a menu text, lower-cased; a null character for none.
QChar Mnemonic(const QString& text)
{
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

class TastenTest : public FormTest {
protected:
    // Opens the menu with Alt and its title's letter, as the keyboard does.
    QMenu* OpenByAlt(const char* menuName)
    {
        auto* menu = Control<QMenu>(menuName);
        const QChar letter = Mnemonic(menu->title());
        EXPECT_FALSE(letter.isNull());
        QTest::keyClick(form_.get(), Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << menuName;
        return menu;
    }
    // The popup that the action opens, closed again; null for none. A menu
    // that waits for its choice is closed by a timer while it waits.
    QWidget* PopupWhile(const std::function<void()>& action)
    {
        QPointer<QWidget> seen;
        const auto close = [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                seen = popup;
                popup->close();
            }
        };
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, close);
        closer.start();
        action();
        // The context menu event is posted, as the Menu key's is.
        QCoreApplication::sendPostedEvents();
        close();
        return seen;
    }
};

// Every item of every menu, added by whichever part, gets a letter of its
// own while the menu is open, and its plain text back when it closes.
TEST_F(TastenTest, EveryMenuItemHasAnUnderlinedLetterOfItsOwn)
{
    auto* menus = form_->findChild<TMenuLeiste*>();
    ASSERT_NE(menus, nullptr);
    menus->AddItem(TMenu::Datei, "SpaeterAction", QStringLiteral("Später dazu"), {}, [] {});
    for (const char* name : {"DateiMenu", "AblaufMenu", "AufgabeMenu", "AnsichtMenu", "HilfeMenu", "TempoMenu"}) {
        auto* menu = Control<QMenu>(name);
        QStringList plain;
        for (const QAction* action : menu->actions())
            plain << action->text();
        if (QString(name) == "TempoMenu") {
            QMenu* ablauf = OpenByAlt("AblaufMenu");
            ablauf->setActiveAction(menu->menuAction());
            QTest::keyClick(ablauf, Qt::Key_Right);
        } else {
            OpenByAlt(name);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << name;
        QSet<QChar> letters;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QChar letter = Mnemonic(action->text());
            EXPECT_FALSE(letter.isNull()) << name << ": " << action->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << name << ": " << action->text().toStdString();
            letters.insert(letter);
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
        QStringList after;
        for (const QAction* action : menu->actions())
            after << action->text();
        EXPECT_EQ(after, plain) << name << ": the texts as they were";
    }
}

// A menu title added later, as a "Bearbeiten" menu, gets a letter that the
// others leave free: a word's first where it can, else any.
TEST_F(TastenTest, AMenuTitleWithoutALetterGetsAFreeOne)
{
    QMenuBar bar;
    for (const char* title : {"&Datei", "Bearbeiten", "Drucken", "&Ablauf", "Alle Daten"})
        bar.addMenu(QString::fromUtf8(title));
    GiveTitleMnemonics(&bar);
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&Datei", "&Bearbeiten", "D&rucken", "&Ablauf", "A&lle Daten"}));
}

TEST_F(TastenTest, AnItemIsChosenByItsLetter)
{
    TypeProgram({"MOV 0", "5"});
    QMenu* ablauf = OpenByAlt("AblaufMenu");
    const QChar letter = Mnemonic(Control<QAction>("EinzelschrittAction")->text());
    ASSERT_FALSE(letter.isNull());
    QTest::keyClick(ablauf, Qt::Key(letter.toUpper().unicode()));
    EXPECT_FALSE(ablauf->isVisible());
    EXPECT_EQ(ProtokollRows(), 1) << "the first single step starts the run";
    EXPECT_EQ(Control<QAction>("EinzelschrittAction")->text(), "Einzelschritt");
}

// Shift+F10 opens what the Menu key opens: the protocol's menu, the cell
// editor's; the table itself has none.
TEST_F(TastenTest, ShiftF10OpensTheContextMenuOfTheFocusedControl)
{
    Control<QWidget>("AblaufListView")->setFocus();
    QWidget* popup = PopupWhile([&] { Key(Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_EQ(popup, Control<QMenu>("ProtokollKontextMenu"));

    PressCell(1);
    Type("x");
    ASSERT_TRUE(EditorOpen());
    popup = PopupWhile([&] { Key(Qt::Key_F10, Qt::ShiftModifier); });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(qobject_cast<QMenu*>(popup)) << "the editor's menu";
    EXPECT_EQ(Cell(1, 1), "x");

    Key(Qt::Key_Return);
    EXPECT_EQ(PopupWhile([&] { Key(Qt::Key_F10, Qt::ShiftModifier); }), nullptr);
}

TEST_F(TastenTest, EscClosesTheTaskWindow)
{
    TAufgabenPruefung pruefung;
    TAufgabeForm aufgabe(pruefung, form_.get());
    aufgabe.show();
    aufgabe.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &aufgabe; }));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &aufgabe, Qt::Key_Escape);
    EXPECT_FALSE(aufgabe.isVisible());
}

// In the table Strg+Pos1 and Strg+Ende go to the first and last row; Pos1
// and Ende alone keep the row, and in an open cell move the text cursor.
TEST_F(TastenTest, PosEinsAndEndeInTheTable)
{
    TypeProgram({"MOV 0", "5", "ADD 0", "7"});
    PressCell(3);
    Key(Qt::Key_Home);
    EXPECT_EQ(Table().CurrentRow(), 3);
    Key(Qt::Key_End);
    EXPECT_EQ(Table().CurrentRow(), 3);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Table().CurrentRow(), 1);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Table().CurrentRow(), Table().RowCount() - 1);

    PressCell(1);
    Key(Qt::Key_Return);
    Key(Qt::Key_Home);
    Type("x");
    Key(Qt::Key_End);
    Type("y");
    Key(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 1), "xMOV 0y");
}

} // namespace
