// Where a second window goes beside the main window, and how far the zoom
// may grow before the main window no longer fits its screen: plain
// rectangles of the screens a class meets, 1024 x 768 to 1920 x 1080.
#include "QtPrinters.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/PlaceBeside.h"
#include "ui/ansicht/ScreenFit.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

constexpr QRect kSmall(0, 0, 1024, 768);
constexpr QRect kSchool(0, 0, 1280, 1024);
constexpr QRect kWide(0, 0, 1920, 1080);
// The frames as a window manager draws them at 100 % and 150 %.
constexpr QRect kMain100(256, 252, 597, 495);
constexpr QRect kMain150(256, 252, 891, 720);
constexpr QSize kTask100(434, 446);
constexpr QSize kTask150(651, 657);

// The area two rectangles share. Rectangles that do not meet intersect in a null rectangle of
// width and height 0, so they cover 0; the product is taken in 64 bits.
qint64 Covered(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return qint64(both.width()) * both.height();
}

TEST(PlaceBesideTest, RightOfTheMainWindowElseLeftBelowAboveElseWhereItCoversLeast)
{
    // The first case shows the gap: the main window ends at 256 + 597 = 853 and the frame goes to
    // 861, 8 pixels further. On the left the gap and the frame's width count back: 1200 - 8 - 434
    // = 758. With no room on a side a corner of the screen wins: on 1280 x 1024 the frame at (846,
    // 578) reaches 7 pixels into the main window, and on 1024 x 768 the corner (0, 0) shares the
    // least with it, 178 x 194 pixels.
    struct {
        const char* name;
        QRect available;
        QRect main;
        QSize frame;
        QPoint expected;
    } const cases[] = {
        {"room on the right, 100 %", kWide, kMain100, kTask100, {861, 252}},
        {"room on the right, 150 %", kWide, kMain150, kTask150, {1155, 252}},
        {"room only on the left", kWide, {1200, 200, 597, 495}, kTask100, {758, 200}},
        {"room only below", kSchool, {0, 0, 1273, 400}, kTask100, {0, 408}},
        {"room only above", kSchool, {0, 560, 1273, 460}, kTask100, {0, 106}},
        {"no room: the corner that covers a strip", kSchool, kMain100, kTask100, {846, 578}},
        {"no room: the corner that covers least", kSmall, kMain100, kTask100, {0, 0}},
        {"no room at 150 %", kSchool, kMain150, kTask150, {0, 0}},
        {"larger than the screen: its corner on it", kSmall, {0, 0, 1024, 768}, {1300, 1290}, {0, 0}},
        {"a second screen to the right", {1280, 0, 1920, 1080}, {1400, 100, 597, 495}, kTask100, {2005, 100}},
    };
    for (const auto& c : cases) {
        const QPoint place = PlaceBeside(c.main, c.frame, c.available);
        EXPECT_EQ(place, c.expected) << c.name;
        // The title bar, at the frame's top, always on the screen.
        EXPECT_TRUE(c.available.contains(place)) << c.name;
        // A frame of 1300 x 1290 cannot lie wholly on a screen of 1024 x 768; for it the check on
        // its corner is what holds.
        if (c.frame.width() <= c.available.width() && c.frame.height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(QRect(place, c.frame))) << c.name;
        }
    }
}

TEST(PlaceBesideTest, NoPlaceOnTheScreenCoversLessOfTheMainWindow)
{
    for (const QRect& available : {kSmall, kSchool, kWide})
        for (const QSize& frame : {kTask100, kTask150, QSize(700, 700)}) {
            // The main window may itself run off the screen here: its right edge, 256 + 891 =
            // 1147, lies beyond 1024.
            const QRect placed(PlaceBeside(kMain150, frame, available), frame);
            // QRect::right() is left + width - 1, so the + 1 gives the edge that a frame may just
            // touch. The steps of 16 pixels sample the places instead of trying them one by one.
            for (int x = available.left(); x + frame.width() <= available.right() + 1; x += 16)
                for (int y = available.top(); y + frame.height() <= available.bottom() + 1; y += 16)
                    ASSERT_LE(Covered(placed, kMain150), Covered(QRect(QPoint(x, y), frame), kMain150))
                        << available.width() << " wide, at " << x << "," << y;
        }
}

TEST(ZoomLimitTest, TheLargestZoomAtWhichTheFrameFitsTheScreen)
{
    // The client area as designed, the bars of 40 pixels at 100 % and a
    // window manager's frame; each bar grows as the font does.
    const TZoomedFrame at100{{591, 425}, {0, 40}, {2, 26}, 100};
    // The same window measured at 200 %: its bars have doubled to 80 pixels while the manager's
    // frame is still 2 x 26, so the limit must come out as it does from 100 %.
    const TZoomedFrame at200{{591, 425}, {0, 80}, {2, 26}, 200};
    // On 1024 x 768 the height decides: (425 + 40) * 1.59 + 26 is about 765 and fits, at 160 % it
    // is 770 and does not. The width, 591 * zoom + 2, would have allowed 172 %.
    struct {
        const char* name;
        TZoomedFrame frame;
        QSize available;
        int expected;
    } const cases[] = {
        {"1024 x 768", at100, kSmall.size(), 159},
        {"1280 x 1024", at100, kSchool.size(), 214},
        {"1920 x 1080", at100, kWide.size(), 226},
        {"measured at 200 %", at200, kWide.size(), 226},
        {"a large screen takes the whole range", at100, {2560, 2048}, 300},
        {"nothing fits: the range's start", at100, {640, 400}, 100},
    };
    for (const auto& c : cases) {
        const int zoom = LargestFittingZoom(c.frame, c.available, TAnsicht::kMinZoom, TAnsicht::kMaxZoom);
        EXPECT_EQ(zoom, c.expected) << c.name;
        // At the range's start the frame need not fit: on 640 x 400 it is 465 + 26 = 491 pixels
        // tall at 100 %.
        if (zoom > TAnsicht::kMinZoom) {
            EXPECT_TRUE(QRect({}, c.available).contains(QRect({}, FrameAtZoom(c.frame, zoom)))) << c.name;
        }
        // One percent more must break through the width or the height, or the limit was set too
        // low. At the end of the range there is no larger zoom to try.
        if (zoom < TAnsicht::kMaxZoom) {
            const QSize larger = FrameAtZoom(c.frame, zoom + 1);
            EXPECT_TRUE(larger.width() > c.available.width() || larger.height() > c.available.height()) << c.name;
        }
    }
}

TEST(ZoomLimitTest, EveryWayToZoomStopsAtTheLimitAndSaysSo)
{
    // With the limit at 172 the step up from 150 is cut short and reported, and so is a step at
    // 172 that changes nothing. The step out from 172 lands on 150, the same stop that the way in
    // uses.
    struct {
        const char* name;
        int start;
        void (*zoom)(TAnsicht&);
        int expected;
        bool limited;
    } const cases[] = {
        {"a step below the limit", 125, [](TAnsicht& a) { a.ZoomIn(); }, 150, false},
        {"a step past it", 150, [](TAnsicht& a) { a.ZoomIn(); }, 172, true},
        {"a step at it", 172, [](TAnsicht& a) { a.ZoomIn(); }, 172, true},
        {"asked for at start", 100, [](TAnsicht& a) { a.SetZoom(300); }, 172, true},
        {"out again", 172, [](TAnsicht& a) { a.ZoomOut(); }, 150, false},
        {"back to the original", 172, [](TAnsicht& a) { a.ResetZoom(); }, 100, false},
    };
    for (const auto& c : cases) {
        TAnsicht ansicht;
        ansicht.SetZoomLimit([] { return 172; });
        ansicht.SetZoom(c.start);
        // The spy is made after the start zoom is set, so it counts just the signals of the call
        // under test.
        QSignalSpy limited(&ansicht, &TAnsicht::ZoomLimited);
        c.zoom(ansicht);
        EXPECT_EQ(ansicht.Zoom(), c.expected) << c.name;
        EXPECT_EQ(limited.count(), c.limited ? 1 : 0) << c.name;
    }
    TAnsicht ansicht;
    // A limit below the range gives way to the range: 200 is cut to kMinZoom, not to 60.
    ansicht.SetZoomLimit([] { return 60; });
    ansicht.SetZoom(200);
    EXPECT_EQ(ansicht.Zoom(), TAnsicht::kMinZoom) << "never below the range";
}

} // namespace
