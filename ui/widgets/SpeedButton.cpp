/*
 * Shows small pictures on a button and draws each picture in two ways: as fixed pixel art at zoom
 * 1 on a screen of ratio 1, and as smoothed shapes on the same 16 x 16 grid otherwise. The
 * constructor sets up the button through SetZoom, which derives icon, icon size and button size
 * from one factor. paintEvent later reads the icon and its size back to place the picture. A
 * picture therefore exists twice, and a change to one form has to be made in the other as well.
 */
#include "SpeedButton.h"

#include "ui/ansicht/Ansicht.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Pixel pictures in XPM form; "." is transparent.
// An open folder, checkered yellow and white, with a grey front flap.
const char* const kOpenFolder[] = {
    "16 16 6 1",
    ". c None",
    "K c #000000",
    "W c #FFFFFF",
    "Y c #FFFF00",
    "G c #C0C0C0",
    "D c #808080",
    "................",
    "................",
    ".KKKK...........",
    "KWYWYK..........",
    "KYWYWYKKKKKKK...",
    "KWYWYWYWYWYWK...",
    "KYWYWYWYWYWYK...",
    "KWYWYWYWYWYWK...",
    "KYWYKKKKKKKKKKKK",
    "KWYKGGGGGGGGGGDK",
    "KYWKGGGGGGGGGDK.",
    "KWKGGGGGGGGGGDK.",
    "KYKGGGGGGGGGDK..",
    "KKGGGGGGGGGGDK..",
    "KKKKKKKKKKKKKK..",
    "................"
};

// A black floppy disk: white label under a red stripe, grey shutter with its hole.
const char* const kFloppyDisk[] = {
    "16 16 6 1",
    ". c None",
    "K c #000000",
    "W c #FFFFFF",
    "R c #FF0000",
    "G c #C0C0C0",
    "D c #808080",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KKRRRRRRRRRRKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKWDDDDDDDDWKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKWDDDDDDDDWKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKKKKKKKKKKKKK.",
    ".KKKGGGGGGGGKKK.",
    ".KKKGGKKGGGGKKK.",
    ".KKKGGKKGGGGKKK.",
    ".KKKGGKKGGGGKKK.",
    "..KKGGGGGGGGKKK.",
    "................"
};

// A red question mark on a disc checkered yellow and white.
const char* const kQuestionMark[] = {
    "16 16 6 1",
    ". c None",
    "K c #000000",
    "W c #FFFFFF",
    "Y c #FFFF00",
    "R c #FF0000",
    "O c #808000",
    ".....OOOOOO.....",
    "...OOWYWYWYOO...",
    "..OYWYRRRRYWYO..",
    ".OYWYRRWYRRYWYO.",
    ".OWYWRRYWRRWYWO.",
    "OWYWYWYWYRRYWYWO",
    "OYWYWYWYRRWYWYWO",
    "OWYWYWYRRWYWYWYO",
    "OYWYWYWRRYWYWYWO",
    "OWYWYWYRRWYWYWYO",
    "OYWYWYWYWYWYWYWO",
    ".OYWYWYRRYWYWYO.",
    ".OWYWYWRRWYWYWO.",
    "..OWYWYWYWYWYO..",
    "...OOWYWYWYOO...",
    ".....OOOOOO....."
};

} // namespace

QPixmap SpeedButtonPicture(TSpeedPicture picture)
{
    switch (picture) {
    case TSpeedPicture::OpenFolder:
        return QPixmap(kOpenFolder);
    case TSpeedPicture::FloppyDisk:
        return QPixmap(kFloppyDisk);
    case TSpeedPicture::QuestionMark:
        return QPixmap(kQuestionMark);
    }
    // Reached only by a value outside the enum, which gets a null pixmap.
    return QPixmap();
}

namespace {

// The pictures again as shapes on the same 16 x 16 grid, for any size.
// The checkered parts keep one check per designed pixel.
QBrush Checkered()
{
    // A tile of two by two: (0,0) and (1,1) stay white, (1,0) and (0,1) turn yellow. The brush
    // repeats it, and the painter's scale enlarges it along with the shapes.
    QPixmap checks(2, 2);
    checks.fill(Qt::white);
    QPainter painter(&checks);
    painter.setPen(Qt::NoPen);
    painter.fillRect(1, 0, 1, 1, Qt::yellow);
    painter.fillRect(0, 1, 1, 1, Qt::yellow);
    return QBrush(checks);
}

void DrawOpenFolder(QPainter& painter)
{
    // Corners lie on half coordinates so that a line one unit wide fills whole grid cells: a line
    // at x = 0.5 covers 0 to 1.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Checkered());
    painter.drawPolygon(QPolygonF{{0.5, 14.5}, {0.5, 3.5}, {1.5, 2.5}, {4.5, 2.5}, {5.5, 3.5},
                                  {5.5, 4.5}, {12.5, 4.5}, {12.5, 8.5}, {0.5, 14.5}});
    // The grey flap comes after the checkered back because it has to cover the back's lower part.
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawPolygon(QPolygonF{{3.5, 8.5}, {15.5, 8.5}, {13.0, 14.5}, {0.5, 14.5}});
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(QPointF(14.3, 9.5), QPointF(12.3, 13.5));
}

void DrawFloppyDisk(QPainter& painter)
{
    // With no outline the edges can lie on whole coordinates. Later fills cover earlier ones, so
    // the order runs from the black case to the label, its lines, the shutter and the hole.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{{1, 1}, {15, 1}, {15, 15}, {2.5, 15}, {1, 13.5}});
    painter.fillRect(QRectF(3, 2, 10, 1), Qt::red);
    painter.fillRect(QRectF(3, 3, 10, 6), Qt::white);
    painter.fillRect(QRectF(4, 5, 8, 1), QColor(0x80, 0x80, 0x80));
    painter.fillRect(QRectF(4, 7, 8, 1), QColor(0x80, 0x80, 0x80));
    painter.fillRect(QRectF(4, 10, 8, 5), QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(QRectF(6, 11, 2, 3), Qt::black);
}

void DrawQuestionMark(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x80, 0x80, 0x00), 1));
    painter.setBrush(Checkered());
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the open path of the mark would be filled with the checks as well.
    painter.setBrush(Qt::NoBrush);
    QPainterPath mark;
    // Moves to the start of the arc first, as arcTo would otherwise draw a line to it from the
    // origin. The circle has its centre at (8, 5.5); from 160 degrees the arc runs 220 clockwise
    // over the top to -60, at about (9.25, 7.7), and the line then leads to the stem's foot at (8,
    // 9.5).
    mark.arcMoveTo(QRectF(5.5, 3, 5, 5), 160);
    mark.arcTo(QRectF(5.5, 3, 5, 5), 160, -220);
    mark.lineTo(8, 9.5);
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(8, 12.5), 1.1, 1.1);
}

} // namespace

QPixmap SpeedButtonPicture(TSpeedPicture picture, double zoom, qreal devicePixelRatio)
{
    // The exact comparison is enough here: 1.0 is what the constructor passes, and any other
    // factor may go to the shapes.
    if (zoom == 1.0 && devicePixelRatio == 1.0)
        return SpeedButtonPicture(picture);
    // The pixmap is made in device pixels: zoom 1.5 at ratio 2 gives scale 3 and 48 x 48 pixels,
    // which count as 24 x 24 once the ratio is set.
    const double scale = zoom * devicePixelRatio;
    QPixmap drawn(Scaled(QSize(16, 16), scale));
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    switch (picture) {
    case TSpeedPicture::OpenFolder: DrawOpenFolder(painter); break;
    case TSpeedPicture::FloppyDisk: DrawFloppyDisk(painter); break;
    case TSpeedPicture::QuestionMark: DrawQuestionMark(painter); break;
    }
    painter.end();
    // Set only after drawing: a painter begun on a pixmap with a ratio scales by it too, and the
    // shapes would come out too large.
    drawn.setDevicePixelRatio(devicePixelRatio);
    return drawn;
}

TSpeedButton::TSpeedButton(TSpeedPicture picture, QWidget* parent) : QToolButton(parent), picture_(picture)
{
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    SetZoom(1.0);
}

void TSpeedButton::SetZoom(double factor)
{
    // Icon size and picture take the same factor, since QIcon does not enlarge a pixmap that is
    // smaller than the size asked for.
    setIconSize(Scaled(QSize(16, 16), factor));
    setIcon(QIcon(SpeedButtonPicture(picture_, factor, devicePixelRatioF())));
    setFixedSize(Scaled(QSize(23, 22), factor));
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    // The panel of a push button, sunken while held; the picture then moves a
    // pixel down and to the right, as on a sunken button.
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    const bool held = isDown();
    option.state |= held ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // At zoom 1 the picture stands at (3, 3) in the 23 x 22 button, and at (4, 4) while held.
    QRect place = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize(), rect());
    if (held)
        place.translate(1, 1);
    icon().paint(&painter, place);
}
