// Both windows zoomed as a whole: every control at its designed place and
// size times the factor, the fonts, rows, columns and pictures with them,
// and both windows kept on their screen.
#include "FormFixture.h"

#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/ansicht/WindowFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// A control's object name and its geometry at 100 %, counted from its parent as
// QWidget::geometry() does.
struct TDesigned {
    const char* control;
    QRect place;
};

// The names are looked up at run time through Control, so renaming a control in the form means
// renaming it here as well.
constexpr TDesigned kMainWindow[] = {
    {"PrgStringGrid", {8, 8, 137, 409}},      {"AblaufButton", {160, 16, 89, 25}},
    {"CheckButton", {160, 48, 89, 25}},       {"ResetButton", {160, 80, 89, 25}},
    {"LadenSpeedButton", {160, 128, 23, 22}}, {"SpeichernSpeedButton", {192, 128, 23, 22}},
    {"InfoSpeedButton", {224, 128, 23, 22}},  {"EinfuegenButton", {144, 176, 105, 17}},
    {"LoeschenButton", {144, 200, 105, 17}},  {"BegrenzerCheckBox", {168, 232, 73, 17}},
    {"EndlosSpinEdit", {168, 256, 73, 22}},   {"Label1", {168, 288, 69, 26}},
    {"Speicher1CheckBox", {160, 328, 17, 17}}, {"Speicher1SpinEdit", {184, 325, 71, 22}},
    {"Speicher2CheckBox", {160, 363, 17, 17}}, {"Speicher2SpinEdit", {184, 360, 71, 22}},
    {"Speicher3CheckBox", {160, 400, 17, 17}}, {"Speicher3SpinEdit", {184, 397, 71, 22}},
    {"AblaufListView", {264, 8, 321, 409}},
};

// Left and top of the info window's labels, and the wrap width of those that wrap.
struct TDesignedLabel {
    const char* label;
    QPoint place;
    // 0 marks a label that does not wrap; the test then checks its place and leaves its width
    // alone.
    int wrapWidth;
};

constexpr TDesignedLabel kInfoLabels[] = {
    {"Label1", {8, 8}, 447},    {"Label3", {8, 80}, 0},     {"Label7", {8, 164}, 460},
    {"Label13", {8, 352}, 449}, {"Label17", {8, 432}, 444}, {"Label16", {120, 480}, 0},
    {"Label18", {328, 496}, 0},
};

// The parameter is the zoom in percent. The tests set it themselves, some before and some after
// the info window opens, since both orders have to work.
class ZoomTest : public FormTest, public testing::WithParamInterface<int> {
protected:
    // Whether the screen takes the main window at the zoom; a smaller one
    // keeps the zoom below it (the run on a large screen checks it).
    bool ZoomTaken() const { return form_->Ansicht().Zoom() == GetParam(); }
    // The parameter as the factor that Scaled takes: 125 % gives 1.25.
    double Factor() const { return GetParam() / 100.0; }
    QRect ScaledBy(const QRect& designed) const { return Scaled(designed, Factor()); }
    // Wholly on the screen, or from its corner where the window is larger.
    void ExpectOnScreen(const QWidget& window) const
    {
        // The available geometry leaves out what the desktop keeps for itself, such as a task bar,
        // and the frame geometry includes the title bar, so the two can be compared directly.
        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        if (frame.width() <= available.width() && frame.height() <= available.height()) {
            EXPECT_TRUE(available.contains(frame)) << window.objectName().toStdString();
        } else {
            // A frame that is larger in one direction is enough to come here; its top left corner
            // must then be the screen's, so that the title bar can be reached.
            EXPECT_EQ(frame.topLeft(), available.topLeft()) << window.objectName().toStdString();
        }
    }
};

TEST_P(ZoomTest, MainWindowIsTheDesignTimesTheFactor)
{
    form_->Ansicht().SetZoom(GetParam());
    // Asked after SetZoom, because the window may have stopped at a smaller zoom than the one
    // wanted; the sizes below would then be compared with the wrong factor.
    if (!ZoomTaken())
        GTEST_SKIP() << "a screen too small for " << GetParam() << " %";
    EXPECT_EQ(form_->centralWidget()->size(), Scaled(QSize(591, 425), Factor()));
    // Equal minimum and maximum sizes mean that the window cannot be resized by hand; a zoom has
    // to move both limits together.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    for (const TDesigned& designed : kMainWindow)
        EXPECT_EQ(Control<QWidget>(designed.control)->geometry(), ScaledBy(designed.place)) << designed.control;

    // The font is set in pixels, so it follows the factor whatever the screen's resolution: 11
    // pixels become 22 at 200 %.
    EXPECT_EQ(form_->font().pixelSize(), Scaled(11, Factor()));
    EXPECT_NE(form_->font().family(), "MS Sans Serif") << "a scalable font above 100 %";
    EXPECT_EQ(Control<QPushButton>("AblaufButton")->font(), form_->font());
    EXPECT_EQ(Control<QMenu>("AnsichtMenu")->font(), form_->font()) << "the menus as they open";

    auto* grid = Control<TPrgStringGrid>("PrgStringGrid");
    EXPECT_EQ(grid->rowHeight(0), Scaled(18, Factor()));
    EXPECT_EQ(grid->columnWidth(0), Scaled(52, Factor()));
    EXPECT_EQ(grid->columnWidth(1), Scaled(52, Factor()));
    EXPECT_EQ(grid->horizontalHeader()->height(), Scaled(18, Factor()));
    // The six columns take 300 of the list's 321 pixels as designed, and must grow at the same
    // rate as the list to keep that share.
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(Control<TAblaufListView>("AblaufListView")->header()->sectionSize(column), Scaled(50, Factor()))
            << column;
    EXPECT_EQ(Control<TSpeedButton>("InfoSpeedButton")->iconSize(), Scaled(QSize(16, 16), Factor()));
}

TEST_P(ZoomTest, IndicatorsScrollBarsAndSpinArrowsGrowToo)
{
    // The application's style is the measure for the design. It is asked again after the zoom, so
    // the zoom must work through the widgets' own styles and leave this one at its designed
    // metrics.
    const QStyle& designed = *QApplication::style();
    // Where a style puts the up arrow in a field: the field's own style, or another one for
    // comparison on the same field.
    const auto upArrow = [](const TSpinEdit& field, const QStyle* style = nullptr) {
        QStyleOptionSpinBox option;
        option.initFrom(&field);
        // initFrom fills in what widgets have in common, such as rectangle, state and palette; the
        // spin box's frame has to be set by hand.
        option.frame = true;
        return (style ? style : field.style())
            ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &field);
    };
    const TSpinEdit* field = Control<TSpinEdit>("Speicher1SpinEdit");
    // Measured before the zoom, since the field's own style gives the larger arrow afterwards.
    const int designedArrow = upArrow(*field).width();
    form_->Ansicht().SetZoom(GetParam());
    if (!ZoomTaken())
        GTEST_SKIP() << "a screen too small for " << GetParam() << " %";
    const QCheckBox& box = *Control<QCheckBox>("BegrenzerCheckBox");
    EXPECT_EQ(box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box),
              Scaled(designed.pixelMetric(QStyle::PM_IndicatorWidth), Factor()));
    const QScrollBar& bar = *Control<TAblaufListView>("AblaufListView")->verticalScrollBar();
    EXPECT_EQ(bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar),
              Scaled(designed.pixelMetric(QStyle::PM_ScrollBarExtent), Factor()));
    EXPECT_EQ(upArrow(*field).width(), Scaled(designedArrow, Factor()));
    // Both styles are asked about the field at its zoomed size. Equal right edges mean that the
    // wider arrow grows to the left, into the text's side.
    EXPECT_EQ(upArrow(*field).right(), upArrow(*field, &designed).right())
        << "the arrows stay at the right end";
}

TEST_P(ZoomTest, InfoWindowIsTheDesignTimesTheFactor)
{
    // The zoom is set first, so the info window is opened at its zoomed size;
    // BothWindowsStayOnTheScreen takes the other order.
    form_->Ansicht().SetZoom(GetParam());
    if (!ZoomTaken())
        GTEST_SKIP() << "a screen too small for " << GetParam() << " %";
    Click("InfoSpeedButton");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info_.get()));
    const QSize designed = Scaled(QSize(493, 567), Factor());
    const QSize available = info_->screen()->availableGeometry().size();
    // 493 x 567 is the size with the window's frame. Each direction is cut to the screen by
    // itself: at 300 % the height of 1701 stops at 1080 on a screen of that height, while the
    // width may still be whole.
    EXPECT_EQ(info_->frameGeometry().size(), designed.boundedTo(available));
    for (const TDesignedLabel& designedLabel : kInfoLabels) {
        auto* label = info_->findChild<QLabel*>(designedLabel.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), Scaled(designedLabel.place, Factor())) << designedLabel.label;
        if (designedLabel.wrapWidth > 0) {
            EXPECT_EQ(label->width(), Scaled(designedLabel.wrapWidth, Factor())) << designedLabel.label;
        }
    }
    EXPECT_EQ(info_->Label3->font(), WindowFont(Factor()));
    // The link's label has a larger font of its own, so it has to be scaled apart from the
    // window's font.
    EXPECT_EQ(info_->Label18->font().pixelSize(), Scaled(16, Factor()));
    // The labels' lines still end inside the text area as designed.
    for (const QLabel* label : info_->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), Scaled(480, Factor())) << label->objectName().toStdString();
}

TEST_P(ZoomTest, BothWindowsStayOnTheScreen)
{
    // The info window is open before the zoom changes, so it has to follow while it is shown.
    // There is no skip here: a zoom that the screen cuts short must keep both windows on it too.
    Click("InfoSpeedButton");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info_.get()));
    form_->Ansicht().SetZoom(GetParam());
    ExpectOnScreen(*form_);
    ExpectOnScreen(*info_);
}

TEST_P(ZoomTest, OriginalSizeGivesTheDesignBack)
{
    // No check that the zoom was taken is needed, as the way back must lead to the design from
    // wherever it stopped.
    form_->Ansicht().SetZoom(GetParam());
    form_->Ansicht().ResetZoom();
    EXPECT_EQ(form_->centralWidget()->size(), QSize(591, 425));
    EXPECT_EQ(form_->font(), WindowFont());
    for (const TDesigned& designed : kMainWindow)
        EXPECT_EQ(Control<QWidget>(designed.control)->geometry(), designed.place) << designed.control;
    EXPECT_EQ(Control<TPrgStringGrid>("PrgStringGrid")->rowHeight(0), 18);
    EXPECT_EQ(Control<TAblaufListView>("AblaufListView")->header()->sectionSize(5), 50);
    // The info window is not opened in this test; its fonts must follow the zoom and the way back
    // even while it is closed.
    EXPECT_EQ(info_->Label18->font(), InfoLinkFont());
}

// The zoom is the test's suffix, so a failure names it.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest, testing::Values(125, 150, 200, 300),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// How wide the breakpoint's red dot is drawn in the address cell of 900.
int BreakpointDotWidth(TPrgStringGrid& grid)
{
    // Row 0 of the model is the table's row 1, the cell 900, as the captions are in the header and
    // not in the model.
    const QRect cell = grid.visualRect(grid.model()->index(0, 0));
    const QImage shown = grid.viewport()->grab(cell).toImage();
    // Start values for an empty search: with no red pixel the result is minus the image's width,
    // which the caller's check for more than 4 catches.
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            // Thresholds rather than one exact colour, so that pixels softened at the dot's edge
            // can still count as red.
            if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // Both ends count: red from 3 to 9 makes a width of 7.
    return right - left + 1;
}

TEST_F(FormTest, BreakpointDotGrowsWithTheRows)
{
    PressCell(1);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5);
    const int designed = BreakpointDotWidth(*Control<TPrgStringGrid>("PrgStringGrid"));
    // Makes sure that a dot was found before it serves as the measure; a negative width would let
    // the comparison below pass.
    ASSERT_GT(designed, 4);
    form_->Ansicht().SetZoom(200);
    // Two pixels of play for rounding and for the soft edge.
    EXPECT_GE(BreakpointDotWidth(*Control<TPrgStringGrid>("PrgStringGrid")), 2 * designed - 2);
}

TEST_F(FormTest, MovesJustEnoughWhenTheZoomRunsOffTheScreen)
{
    const QRect available = form_->screen()->availableGeometry();
    // On a narrower screen the zoom would stop early and the edges compared below would say
    // nothing about 200 %.
    ASSERT_GE(available.width(), 1186) << "a screen on which 200 % fits";
    form_->Ansicht().SetZoom(200);
    const QRect frame = form_->frameGeometry();
    // Meeting the right and bottom edges exactly shows that the window was pushed back by no more
    // than the part that stuck out.
    EXPECT_EQ(frame.right(), available.right());
    EXPECT_EQ(frame.bottom(), available.bottom());
}

TEST_F(FormTest, WindowMovedByTheUserStaysUntilTheNextZoom)
{
    const QRect available = form_->screen()->availableGeometry();
    // Leaves about 200 pixels of the window on the screen, which no placing by the program would
    // do.
    const QPoint partlyOff(available.right() - 200, available.top() + 50);
    form_->move(partlyOff);
    // Lets the move be handled, and with it whatever might push the window back, before its place
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->frameGeometry().topLeft(), partlyOff);
    // The next zoom brings the whole window back, and again just as far as the right edge.
    form_->Ansicht().ZoomIn();
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
    EXPECT_EQ(form_->frameGeometry().right(), available.right());
}

// On a screen smaller than the windows (its own test run with a 640 x 480 screen).
TEST_F(FormTest, SmallScreenTakesBothWindowsWhole)
{
    const QRect available = form_->screen()->availableGeometry();
    // 567 is the info window's designed height; on a screen at least that tall nothing has to
    // shrink.
    if (available.height() >= 567)
        GTEST_SKIP() << "runs on a small screen only";
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
    EXPECT_EQ(form_->frameGeometry().right(), available.right()) << "moved no further than needed";
    EXPECT_EQ(form_->centralWidget()->size(), QSize(591, 425));
    Click("InfoSpeedButton");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info_.get()));
    EXPECT_TRUE(available.contains(info_->frameGeometry()));
    EXPECT_EQ(info_->frameGeometry().height(), available.height()) << "shrunk to the screen, scrolling";
    // The info window is still open, so the refused zoom has to keep both windows on the screen.
    form_->Ansicht().SetZoom(200);
    EXPECT_LT(form_->Ansicht().Zoom(), 200) << "the zoom stops where the window fits";
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
    EXPECT_TRUE(available.contains(info_->frameGeometry()));
}

} // namespace
