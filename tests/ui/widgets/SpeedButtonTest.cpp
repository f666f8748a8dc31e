/*
 * Checks the speed buttons' pictures pixel by pixel, and then the button that carries them. The
 * picture tests turn each pixmap into an image and look for the expected colours among its opaque
 * pixels, first at the designed size and then zoomed or for a scaled screen. The look test
 * compares a button with a push button of the same size, both up and held. The last tests need a
 * shown, active window, because they follow the keyboard focus between an edit field and the
 * button.
 */
#include "ui/frame/ProgramIcon.h"
#include "ui/widgets/SpeedButton.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <set>

namespace {

// Takes fully opaque pixels only, so that the blended shades on a smoothed edge do not count as
// colours of the picture.
std::set<QRgb> OpaqueColours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

TEST(SpeedButtonPicture, EachPictureHasItsColoursOnATransparentGround)
{
    // The top byte is the alpha value. It has to be FF here, or the constants would not match the
    // opaque pixels they are looked up among.
    constexpr QRgb black = 0xFF000000, white = 0xFFFFFFFF, yellow = 0xFFFFFF00;
    constexpr QRgb red = 0xFFFF0000, grey = 0xFFC0C0C0;
    struct Case {
        TSpeedPicture picture;
        std::set<QRgb> colours;
    };
    // These are colours that must occur, not the full list: an extra colour would pass unnoticed.
    // That the question mark has no black is therefore checked separately after the loop.
    const Case cases[] = {
        {TSpeedPicture::OpenFolder, {black, white, yellow, grey}},
        {TSpeedPicture::FloppyDisk, {black, white, red, grey}},
        {TSpeedPicture::QuestionMark, {white, yellow, red}},
    };
    for (const Case& c : cases) {
        const QImage image = SpeedButtonPicture(c.picture).toImage();
        // Ends the test on a wrong size, since the pixel at (0, 15) might then lie outside the
        // image.
        ASSERT_EQ(image.size(), QSize(16, 16));
        EXPECT_EQ(qAlpha(image.pixel(0, 15)), 0) << "bottom-left pixel is the background";
        const std::set<QRgb> colours = OpaqueColours(image);
        for (QRgb colour : c.colours)
            EXPECT_TRUE(colours.count(colour)) << std::hex << colour;
    }
    EXPECT_FALSE(OpaqueColours(SpeedButtonPicture(TSpeedPicture::QuestionMark).toImage()).count(black))
        << "the question mark has no black, unlike the other two";
}

// Zoomed or on a scaled screen a picture is drawn anew at its size: its
// colours stay, and its edges are smoothed rather than grown in blocks.
TEST(SpeedButtonPicture, ZoomedPicturesAreDrawnSmoothlyInTheirColours)
{
    constexpr QRgb white = 0xFFFFFFFF, yellow = 0xFFFFFF00, red = 0xFFFF0000, grey = 0xFFC0C0C0;
    struct Case {
        TSpeedPicture picture;
        double zoom;
        qreal devicePixelRatio;
        std::set<QRgb> colours;
    };
    const Case cases[] = {
        {TSpeedPicture::OpenFolder, 2.0, 1.0, {white, yellow, grey}},
        {TSpeedPicture::FloppyDisk, 1.25, 2.0, {white, red, grey}},
        {TSpeedPicture::QuestionMark, 3.0, 1.0, {white, yellow, red}},
    };
    for (const Case& c : cases) {
        const QPixmap picture = SpeedButtonPicture(c.picture, c.zoom, c.devicePixelRatio);
        const QImage image = picture.toImage();
        // The image counts device pixels, the next line device-independent ones. The floppy disk
        // at zoom 1.25 and ratio 2 has 16 * 1.25 * 2 = 40 pixels a side, but measures 20 by 20 in
        // the layout.
        EXPECT_EQ(image.size(), QSize(16, 16) * (c.zoom * c.devicePixelRatio));
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(16, 16) * c.zoom);
        EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << "the corner stays transparent";
        const std::set<QRgb> colours = OpaqueColours(image);
        for (QRgb colour : c.colours)
            EXPECT_TRUE(colours.count(colour)) << std::hex << colour;
        // Counts the pixels that are neither clear nor opaque. For the image 40 pixels wide there
        // must be more than 10 of them.
        int softEdge = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                softEdge += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
        EXPECT_GT(softEdge, image.width() / 4) << "edges are smoothed; blocks would have none";
    }
    EXPECT_EQ(SpeedButtonPicture(TSpeedPicture::OpenFolder, 1.0, 1.0).toImage(),
              SpeedButtonPicture(TSpeedPicture::OpenFolder).toImage())
        << "at 100 % on a plain screen the designed picture";
}

TEST(ProgramIconTest, HasSmallAndLargeSizes)
{
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

// Where the picture's red stands on the button.
QRect RedPart(const QImage& image)
{
    // Starts empty, and uniting an empty rectangle with another gives the other. The result is the
    // smallest rectangle around all red pixels, or an empty one where there is no red.
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                part |= QRect(x, y, 1, 1);
    return part;
}

// Held down, a speed button sinks as a held push button does, and its
// picture moves a pixel down and to the right.
TEST(SpeedButtonLook, HeldDownLooksSunken)
{
    // Indexed by the flag of the loop: 0 is up, 1 is held. Both buttons are made anew in each
    // pass, so no state is carried over.
    QImage looks[2];
    for (const bool held : {false, true}) {
        TSpeedButton speed(TSpeedPicture::FloppyDisk);
        QPushButton push;
        push.setFixedSize(speed.size());
        if (held) {
            // Pressed without a release, so that both buttons are still down when they are
            // grabbed.
            QTest::mousePress(&speed, Qt::LeftButton);
            QTest::mousePress(&push, Qt::LeftButton);
        }
        looks[held] = speed.grab().toImage();
        const QImage panel = push.grab().toImage();
        // Points near the rim, where the panel shows and not the picture, as the push button has
        // no picture to compare with.
        for (const QPoint corner : {QPoint(1, 1), QPoint(2, 2), QPoint(20, 19), QPoint(11, 1), QPoint(1, 11)})
            EXPECT_EQ(looks[held].pixel(corner), panel.pixel(corner)) << (held ? "held " : "up ") << corner.x();
    }
    const QRect up = RedPart(looks[false]);
    ASSERT_FALSE(up.isEmpty());
    EXPECT_EQ(RedPart(looks[true]), up.translated(1, 1));
}

// A speed button next to an edit field that has the focus.
class SpeedButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The focus is set last, because a widget has the focus only once its window is active,
        // and the window system activates a window with a delay.
        window.resize(200, 60);
        edit->setGeometry(40, 10, 100, 22);
        button->move(8, 10);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
    }

    // Stands before the members that use it as their parent. It is also destroyed after them, when
    // it deletes the edit field and the button.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    TSpeedButton* button = new TSpeedButton(TSpeedPicture::FloppyDisk, &window);
    QSignalSpy clicks{button, &QAbstractButton::clicked};
};

TEST_F(SpeedButtonTest, IsARaisedPictureButtonOfFixedSize)
{
    EXPECT_EQ(button->size(), QSize(23, 22));
    EXPECT_FALSE(button->autoRaise());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    EXPECT_FALSE(button->icon().isNull());
}

TEST_F(SpeedButtonTest, ClicksOnReleaseAndLeavesTheFocusWhereItWas)
{
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(button->isDown()) << "looks pressed while held";
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(SpeedButtonTest, ReleaseOutsideDoesNotClick)
{
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    // The position is in the button's own coordinates: 60 is well beyond its width of 23.
    QTest::mouseMove(button, QPoint(60, 11));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 11));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SpeedButtonTest, TabPassesItBy)
{
    // Made after the button, so the Tab order is edit field, button, this field. If the button
    // took the focus by Tab, it would get it first.
    auto* second = new QLineEdit(&window);
    // A child added to a window that is already visible stays hidden until it is shown, and Tab
    // skips hidden widgets.
    second->show();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
}

} // namespace
