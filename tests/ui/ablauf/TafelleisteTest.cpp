// The board bar above the client area: off by default, shown by the
// "Ansicht" menu and by --tafel, its buttons doing what the "Ablauf" menu's
// items do, named for screen readers, in the window's zoom and look.
#include "FormFixture.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/Looks.h"
#include "ui/frame/StartOptions.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

const char* const kButtons[] = {"EinzelschrittTafelButton", "SchrittZurueckTafelButton", "VorfuehrenTafelButton",
                                "TempoTafelButton", "AblaufStartenTafelButton"};

class TafelleisteTest : public FormTest {
protected:
    QToolBar* Bar() const { return Control<QToolBar>("Tafelleiste"); }
    QToolButton* Button(const char* name) const { return Control<QToolButton>(name); }
    void ClickButton(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void ShowBar()
    {
        Choose("AnsichtMenu", "TafelleisteAction");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->isVisible(); }));
    }
    // The frame's size as the menu bar, the client area and the status line make it.
    QSize WithoutBar() const
    {
        return {form_->centralWidget()->width(),
                form_->menuBar()->height() + form_->centralWidget()->height() + form_->statusBar()->height()};
    }
    QString Status() const { return Control<QLabel>("StatusZeile")->text(); }
};

TEST_F(TafelleisteTest, IsOffAtStartAndAddsOnlyHeightAboveTheClientArea)
{
    EXPECT_TRUE(Bar()->isHidden());
    EXPECT_FALSE(Control<QAction>("TafelleisteAction")->isChecked());
    const QSize atStart = form_->size();
    EXPECT_EQ(atStart, WithoutBar());
    for (int zoom : {100, 200, 300}) {
        SCOPED_TRACE(zoom);
        form_->Ansicht().SetZoom(zoom);
        // A screen that takes no window this large stops the zoom short of
        // it, and the bar's height would stop it shorter: the run on a large
        // screen shows this zoom.
        if (form_->Ansicht().Zoom() != zoom)
            continue;
        const QSize client = form_->centralWidget()->size();
        ASSERT_EQ(client, Scaled(QSize(591, 425), zoom / 100.0));
        const int width = form_->width();

        ShowBar();
        EXPECT_TRUE(Control<QAction>("TafelleisteAction")->isChecked());
        EXPECT_TRUE(QTest::qWaitFor([&] { return form_->centralWidget()->y() == Bar()->geometry().bottom() + 1; }));
        EXPECT_EQ(Bar()->y(), form_->menuBar()->height());
        EXPECT_EQ(form_->width(), width);
        EXPECT_EQ(form_->centralWidget()->size(), client);
        EXPECT_EQ(form_->height(), WithoutBar().height() + Bar()->height());
        // Every button stands in the bar, none in an overflow menu.
        for (const char* name : kButtons) {
            EXPECT_TRUE(Button(name)->isVisible()) << name;
            EXPECT_TRUE(Bar()->rect().contains(Button(name)->geometry())) << name;
        }

        Choose("AnsichtMenu", "TafelleisteAction");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->isHidden(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form_->size() == WithoutBar(); }));
        EXPECT_EQ(form_->size(), WithoutBar());
        EXPECT_EQ(form_->centralWidget()->pos(), QPoint(0, form_->menuBar()->height()));
        EXPECT_EQ(form_->width(), width);
    }
    // Back at 100 % the window is as it started, to the pixel.
    form_->Ansicht().ResetZoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_->size() == atStart; }));
    EXPECT_EQ(form_->size(), atStart);
}

TEST_F(TafelleisteTest, TheStartOptionShowsIt)
{
    TStartFiles files;
    ASSERT_EQ(ReadStartOptions({"Kelvaro", "--tafel"}, form_->Ansicht(), files), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->isVisible(); }));
    EXPECT_TRUE(Control<QAction>("TafelleisteAction")->isChecked());
}

TEST_F(TafelleisteTest, ButtonsStepRunAndDemonstrateAsTheMenuItemsDo)
{
    TypeProgram({"MOV 0", "5", "ADD 0", "2", "STO", "950"});
    ShowBar();
    ClickButton("EinzelschrittTafelButton");
    EXPECT_EQ(ProtokollRows(), 1);
    ClickButton("EinzelschrittTafelButton");
    ClickButton("EinzelschrittTafelButton");
    EXPECT_EQ(ProtokollRows(), 3);
    EXPECT_EQ(ProtokollText(2, 2), "7");
    // With a stepping run open it goes on, as F9 does, and says so.
    EXPECT_EQ(Button("AblaufStartenTafelButton")->text(), "Fortsetzen");
    ClickButton("SchrittZurueckTafelButton");
    EXPECT_EQ(ProtokollRows(), 2);
    ClickButton("AblaufStartenTafelButton");
    EXPECT_EQ(ProtokollRows(), 4);
    EXPECT_EQ(Cell(1, 51), "7");
    EXPECT_TRUE(Status().startsWith("Ende nach 3 Schritten")) << Status().toStdString();
    EXPECT_EQ(Button("AblaufStartenTafelButton")->text(), "Ablauf starten");
    EXPECT_EQ(Button("SchrittZurueckTafelButton")->isEnabled(), Control<QAction>("SchrittZurueckAction")->isEnabled());

    // The demonstration's button stops what it started, and plays again.
    Control<QAction>("Tempo1Action")->trigger();
    ClickButton("VorfuehrenTafelButton");
    EXPECT_EQ(Button("VorfuehrenTafelButton")->text(), "Anhalten");
    EXPECT_EQ(Button("VorfuehrenTafelButton")->accessibleName(), "Anhalten");
    EXPECT_EQ(Button("VorfuehrenTafelButton")->toolTip(), "Anhalten (Esc)");
    EXPECT_EQ(Button("VorfuehrenTafelButton")->actions().size(), 1); // no menu of both
    ClickButton("VorfuehrenTafelButton");
    EXPECT_EQ(Button("VorfuehrenTafelButton")->text(), QString::fromUtf8("Vorführen"));
    EXPECT_LT(ProtokollRows(), 4);
    EXPECT_FALSE(Control<QAction>("AnhaltenAction")->isEnabled());
    Control<QAction>("Tempo20Action")->trigger();
    ClickButton("VorfuehrenTafelButton");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProtokollRows() == 4; }));
    EXPECT_EQ(ProtokollRows(), 4);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Button("VorfuehrenTafelButton")->text() == QString::fromUtf8("Vorführen"); }));
    EXPECT_EQ(Button("VorfuehrenTafelButton")->text(), QString::fromUtf8("Vorführen"));
}

TEST_F(TafelleisteTest, TheTempoButtonOpensTheTempoMenu)
{
    ShowBar();
    auto* tempo = Control<QMenu>("TempoMenu");
    QAction* zehn = Control<QAction>("Tempo10Action");
    // The menu opens on the press and holds it until an item is chosen.
    bool opened = false;
    std::function<void()> choose = [&] {
        if (!tempo->isVisible())
            return QTimer::singleShot(10, choose);
        opened = true;
        QTest::mouseClick(tempo, Qt::LeftButton, {}, tempo->actionGeometry(zehn).center());
    };
    QTimer::singleShot(0, choose);
    ClickButton("TempoTafelButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tempo->isVisible(); }));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(zehn->isChecked());
    EXPECT_EQ(Button("TempoTafelButton")->toolTip(), "Tempo: 10 Schritte je Sekunde");
}

TEST_F(TafelleisteTest, EveryButtonHasANameAndATooltipWithItsKey)
{
    ShowBar();
    const struct {
        const char* button;
        const char* name;
        const char* toolTip;
    } cases[] = {
        {"EinzelschrittTafelButton", "Einzelschritt", "Einzelschritt (F8)"},
        {"SchrittZurueckTafelButton", "Schritt zurück", "Schritt zurück (Umschalt+F8)"},
        {"VorfuehrenTafelButton", "Vorführen", "Vorführen (F7)"},
        {"TempoTafelButton", "Tempo", "Tempo: 2 Schritte je Sekunde"},
        {"AblaufStartenTafelButton", "Ablauf starten", "Ablauf starten (F9)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(Button(c.button)->toolTip(), QString::fromUtf8(c.toolTip));
        EXPECT_EQ(Button(c.button)->text(), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Bar())->text(QAccessible::Name), "Tafelleiste");
}

// No button takes the focus: a press leaves it, and the tab order, where they were.
TEST_F(TafelleisteTest, APressLeavesTheFocusWhereItWas)
{
    ShowBar();
    TypeProgram({"MOV 0", "5"});
    const QString before = FocusedControl();
    ClickButton("EinzelschrittTafelButton");
    EXPECT_EQ(FocusedControl(), before);
    for (const char* name : kButtons)
        EXPECT_EQ(Button(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(TafelleisteTest, FollowsTheZoomAndTheLook)
{
    ShowBar();
    const int atHundred = Button("EinzelschrittTafelButton")->height();
    const int fontAtHundred = Button("EinzelschrittTafelButton")->font().pixelSize();
    form_->Ansicht().SetZoom(200);
    EXPECT_EQ(Button("EinzelschrittTafelButton")->height(), 2 * atHundred);
    EXPECT_NEAR(Button("EinzelschrittTafelButton")->font().pixelSize(), 2 * fontAtHundred, 1);
    EXPECT_GE(fontAtHundred, 16); // half as large again as the window's 11 px
    for (TLook look : {TLook::Dunkel, TLook::HoherKontrast, TLook::Hell}) {
        form_->Ansicht().SetLook(look);
        const QPalette& palette = LookColours(look).palette;
        for (const char* name : kButtons)
            EXPECT_EQ(Button(name)->palette().color(QPalette::ButtonText), palette.color(QPalette::ButtonText))
                << name << " look " << int(look);
    }
}

} // namespace
