/*
 * Checks the info window against a fixed table of its eighteen labels, and then as a window:
 * colours, first geometry, scroll bars, closing and keys. LabelCases() builds the table; the text
 * and size tests walk it and reach each label through a member pointer. The fixture gives every
 * test a form of its own, which stays hidden until the test calls Show(), so tests that depend on
 * layout or visibility call it first. Label sizes are compared only where the font in use really
 * is "MS Sans Serif", texts and positions under any font.
 */
#include "ui/info/InfoUnit.h"
#include "ui/ansicht/WindowFont.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Makes the runs of blanks inside the expected texts countable. They belong to the label texts and
// are compared character by character, so Blanks(17) must match exactly 17 blanks.
QString Blanks(int n)
{
    return QString(n, u' ');
}

struct LabelCase {
    // A pointer to a data member, not to a label: form.*member picks the label out of the form of
    // the running test.
    QLabel* TInfoForm::*member;
    QString name;
    QPoint place;
    // Left as {} it is QSize(-1, -1), which is not valid, and the size test passes over the label.
    QSize size; // in "MS Sans Serif"
    QString text;
};

std::vector<LabelCase> LabelCases()
{
    // Listed by label number, which is not the order on screen: Label17 at y = 432 stands between
    // Label14 at 400 and Label15 at 448. Label16 and Label18 have no size here, since their texts
    // are built from a version and an address defined elsewhere.
    return {
        {&TInfoForm::Label1, "Label1", {8, 8}, {447, 39},
         "Dieser einfache Kelvaro bezieht sich auf keinen speziellen Prozessor. Er soll es Schülern "
         "lediglich ermöglichen, möglichst problemlos einen Einblick in grundlegende Operationen "
         "von Prozessoren zu bekommen."},
        {&TInfoForm::Label2, "Label2", {8, 64}, {193, 13}, "Folgende Befehle stehen zur Verfügung: "},
        {&TInfoForm::Label3, "Label3", {8, 80}, {436, 13},
         "ADD 0 : Addition des in der nachfolgenden Speicherzelle stehenden Wertes zum Akkumlator"},
        {&TInfoForm::Label4, "Label4", {8, 97}, {435, 26},
         "ADD 1 : Addition des Wertes zum Akkumlator, der unter der Adresse zu finden ist, die in der"
             + Blanks(17) + "nachfolgenden Speicherzelle steht."},
        {&TInfoForm::Label5, "Label5", {8, 130}, {281, 13},
         "SUB 0; SUB 1; MUL 0; MUL 1; DIV 0; DIV 1 entsprechend."},
        {&TInfoForm::Label6, "Label6", {8, 147}, {403, 13},
         "MOV 0: Der Inhalt der nachfolgenden Speicherzelle wird in den Akkumulator geladen."},
        {&TInfoForm::Label7, "Label7", {8, 164}, {460, 26},
         "MOV 1: Der Inhalt wird in den Akkumulator geladen, der unter der Adresse zu finden ist, die "
         "in der" + Blanks(15) + "nachfolgenden Speicherzelle steht."},
        {&TInfoForm::Label8, "Label8", {8, 196}, {444, 26},
         "STO: Der Inhalt des Akkumulators wird in die Speicherzelle geschrieben, deren Adresse in der"
             + Blanks(12) + "nachfolgenden Speicherzelle angegeben ist."},
        {&TInfoForm::Label9, "Label9", {8, 229}, {450, 26},
         "SET 0: In die Speicherzelle, deren Adresse in der nachfolgenden Speicherzelle angegeben ist,"
             + Blanks(15) + "wird der Wert 0 geschrieben."},
        {&TInfoForm::Label10, "Label10", {8, 262}, {450, 26},
         "SET 1: In die Speicherzelle, deren Adresse in der nachfolgenden Speicherzelle angegeben ist,"
             + Blanks(15) + "wird der Wert 1 geschrieben."},
        {&TInfoForm::Label11, "Label11", {8, 295}, {396, 13},
         "JMP: Sprung an die Adresse, die in der nachfolgenden Speicherzelle angegeben ist."},
        {&TInfoForm::Label12, "Label12", {8, 312}, {442, 26},
         "CJP: Sprung an die Adresse, die in der nachfolgenden Speicherzelle angegeben ist., falls der"
             + Blanks(12) + "Wert im Akkumulator kleiner oder gleich null ist."},
        {&TInfoForm::Label13, "Label13", {8, 352}, {449, 39},
         "Das Programm beginnt immer in Zeile 900. Bei geraden Zeilennummern wird ein Befehl "
         "erwartet, bei ungeraden die zugehörigen Werte/Adressen. Variablen können beliebig "
         "platziert werden. Beim Syntax-Check werden diese deshalb nicht erkannt."},
        {&TInfoForm::Label14, "Label14", {8, 400}, {452, 26},
         "Die Abarbeitung des Programms wird schrittweise protokolliert. Dabei kann die "
         "Wertentwicklung der Variablen verfolgt werden, wenn die entsprechende Speicherzelle "
         "aufgelistet wird."},
        {&TInfoForm::Label15, "Label15", {8, 448}, {435, 26},
         "Um Abstürze durch Endlos-Schleifen zu vermeiden, kann der Schrittbegrenzer eingeschaltet "
         "werden."},
        {&TInfoForm::Label16, "Label16", {120, 480}, {},
         "Kelvaro " KELVARO_VERSION " – ein Lernprogramm für den Informatikunterricht"},
        {&TInfoForm::Label17, "Label17", {8, 432}, {444, 13},
         "Das Programm endet, wenn der Wert des Befehlszählers höher ist als die letzte "
         "Programmzeile."},
        {&TInfoForm::Label18, "Label18", {328, 496}, {}, MakerWebAddress()},
    };
}

bool HasMsSansSerif()
{
    // QFontInfo names the font the system really found; asking the QFont itself would return the
    // requested family even where a substitute is drawn.
    return QFontInfo(WindowFont()).family() == "MS Sans Serif";
}

class InfoFormTest : public testing::Test {
protected:
    // Waits until the window is on screen, because geometry and scroll bars are settled only then.
    // ASSERT_TRUE requires a function returning void.
    void Show()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The form must contain a scroll area, as the result of the search is dereferenced at once.
    QScrollArea& Scroller() { return *form.findChild<QScrollArea*>(); }

    // Handles pending events first, so that a resize just made has reached the layout. The form
    // has to be shown before: isVisible() is false for every child of a hidden window.
    bool AnyScrollBarShown()
    {
        QCoreApplication::processEvents();
        return Scroller().horizontalScrollBar()->isVisible()
            || Scroller().verticalScrollBar()->isVisible();
    }

    TInfoForm form;
};

TEST_F(InfoFormTest, HoldsTheEighteenLabelsWithTheirTexts)
{
    for (const LabelCase& c : LabelCases()) {
        QLabel* label = form.*c.member;
        ASSERT_NE(label, nullptr) << c.name.toStdString();
        // The member and the object name must lead to the same label, because code may look it up
        // either way.
        EXPECT_EQ(label, form.findChild<QLabel*>(c.name)) << c.name.toStdString();
        EXPECT_EQ(label->text(), c.text) << c.name.toStdString();
        EXPECT_EQ(label->pos(), c.place) << c.name.toStdString();
        EXPECT_TRUE(label->autoFillBackground()) << "opaque: " << c.name.toStdString();
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    }
    // The search goes through all levels, so a label added to the form without an entry in the
    // table fails here.
    EXPECT_EQ(form.findChildren<QLabel*>().size(), 18);
}

TEST_F(InfoFormTest, LabelsTakeTheSizeOfTheirTextsInTheWindowFont)
{
    // Text widths depend on the font, so with a substitute the test is skipped rather than failed.
    if (!HasMsSansSerif())
        GTEST_SKIP() << "the designed sizes hold for \"MS Sans Serif\" only";
    for (const LabelCase& c : LabelCases()) {
        if (c.size.isValid()) {
            EXPECT_EQ((form.*c.member)->size(), c.size) << c.name.toStdString();
        }
    }
}

TEST_F(InfoFormTest, LabelsNeitherOverlapNorLeaveTheWindow)
{
    Show();
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // right() and bottom() are the last column and row inside the label, x + width - 1 and y +
        // height - 1.
        EXPECT_LE(label->geometry().right(), form.width()) << label->objectName().toStdString();
        EXPECT_LE(label->geometry().bottom(), form.height()) << label->objectName().toStdString();
        for (QLabel* another : labels) {
            if (another != label) {
                // Rectangles intersect as soon as they share one pixel. In the table Label4 covers
                // rows 97 to 122 and Label5 starts at 130, so they stay apart; a font that wraps a
                // text onto more lines could close such a gap.
                EXPECT_FALSE(label->geometry().intersects(another->geometry()))
                    << label->objectName().toStdString() << " " << another->objectName().toStdString();
            }
        }
    }
}

TEST_F(InfoFormTest, WebAddressIsBlueIn12Points)
{
    EXPECT_EQ(QFontInfo(form.Label18->font()).pointSize(), 12);
    EXPECT_EQ(form.Label18->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Label17 serves as the ordinary label: it keeps the form's text colour and the window font,
    // so blue and 12 points are not simply the look of the whole form.
    EXPECT_EQ(form.Label17->palette().color(QPalette::WindowText),
              form.palette().color(QPalette::WindowText));
    EXPECT_EQ(form.Label17->font(), WindowFont());
}

TEST_F(InfoFormTest, IsAHiddenSizeableWindowWithCaptionAndIcon)
{
    // Must come before Show(): constructing the form alone may not bring it up.
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.windowTitle(), "Kelvaro   -  Info");
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    Show();
    // Position, then size, of the window with its frame; the frame is known only once the window
    // is shown.
    EXPECT_EQ(form.frameGeometry(), QRect(622, 154, 493, 567));
    // Far smaller than the texts need, so the content must not impose a minimum size on the
    // window.
    form.resize(200, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(200, 150));
}

TEST_F(InfoFormTest, ScrollBarsOnlyWhenSmallerThanTheText)
{
    Show();
    const QSize own = form.size();
    EXPECT_FALSE(AnyScrollBarShown());

    form.resize(300, 250);
    QCoreApplication::processEvents();
    QScrollBar& across = *Scroller().horizontalScrollBar();
    QScrollBar& down = *Scroller().verticalScrollBar();
    EXPECT_TRUE(across.isVisible());
    EXPECT_TRUE(down.isVisible());
    // Label18 is the lowest label and starts at x = 328, beyond a window 300 wide, so both bars
    // have to be moved to their ends before it can come into view.
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    // Translates the label's corner into viewport coordinates, which take the scrolling into
    // account.
    const QRect last(form.Label18->mapTo(Scroller().viewport(), QPoint()), form.Label18->size());
    EXPECT_TRUE(Scroller().viewport()->rect().contains(last)) << "the last label can be reached";

    form.resize(own + QSize(40, 40));
    EXPECT_FALSE(AnyScrollBarShown());
}

TEST_F(InfoFormTest, ClosingHidesAndShowingAgainKeepsPlaceAndSize)
{
    Show();
    form.setGeometry(QRect(100, 120, 350, 300));
    QCoreApplication::processEvents();
    // Read back instead of reusing the numbers above, since the window system may adjust a
    // requested geometry.
    const QRect left = form.geometry();
    // Becomes null if closing deletes the form, as a window set to delete itself on close would.
    QPointer<TInfoForm> alive(&form);
    // Has to be listening before close(). The form is the one window this test shows, so an
    // ordinary window would raise the signal here.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(alive);
    EXPECT_EQ(lastClosed.count(), 0) << "closing the info window never ends the program";

    Show();
    EXPECT_EQ(form.geometry(), left);
}

TEST_F(InfoFormTest, EscapeDoesNothing)
{
    Show();
    // A QDialog would be dismissed by this key; the info window has to stay open.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
