/*
 * ProgramIcon returns an icon whose engine holds no pictures at first. Each request for a picture
 * or its sizes goes through Drawn, which fills drawn_ once with six sizes and then passes requests
 * on to it. A picture is painted in layers, pins, body and mark, all in grid units that the
 * painter scales to pixels.
 */
#include "ProgramIcon.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// Drawn on a grid of 32 units, scaled to the picture's size.
constexpr qreal kGrid = 32;

void DrawPins(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB8, 0xB8, 0xB8));
    for (int pin = 0; pin < 4; ++pin) {
        // The four pins start at 8, 13, 18 and 23. Each reaches 1.5 units under the body, from 4.5
        // to 6 on the near sides and from 26 to 27.5 on the far ones, so no gap shows at the edge.
        const qreal along = 8 + pin * 5;
        painter.drawRect(QRectF(along, 1, 2.5, 5));
        painter.drawRect(QRectF(along, 26, 2.5, 5));
        painter.drawRect(QRectF(1, along, 5, 2.5));
        painter.drawRect(QRectF(26, along, 5, 2.5));
    }
}

void DrawBody(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0x1F, 0x3A, 0x68));
    painter.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5A, 0x78, 0xA8));
    painter.drawEllipse(QPointF(8.5, 8.5), 1.5, 1.5);
}

void DrawMark(QPainter& painter)
{
    QFont font(QStringList{"DejaVu Sans", "Liberation Sans", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // The size counts in grid units, as the painter is already scaled: 12 becomes 24 pixels in the
    // picture of 64.
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(0xFF, 0xD8, 0x30));
    painter.drawText(QRectF(4.5, 4.5, 23, 23), Qt::AlignCenter, QStringLiteral("AC"));
}

QPixmap ChipPicture(int size)
{
    QPixmap picture(size, size);
    // A new pixmap has undefined content, which would show around the chip.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // kGrid is a qreal, so 16 gives 0.5; an integer division would give 0.
    painter.scale(size / kGrid, size / kGrid);
    // The body must follow the pins to cover their inner ends, and the mark must come last to lie
    // on the body.
    DrawPins(painter);
    DrawBody(painter);
    DrawMark(painter);
    return picture;
}

QIcon DrawnIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(ChipPicture(size));
    return icon;
}

// Draws the pictures when they are first asked for, then answers as the
// drawn icon does. Only a window that is shown asks, and the main window
// shows an icon of its own: the start draws none, and loads no bold font.
class TChipIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // QIcon::pixmap multiplies the size by the scale again: 64 at scale 2 is asked for as 32
        // and comes back with 64 pixels.
        return Drawn().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().availableSizes(mode, state);
    }
    // The copy shares pictures already drawn; one made earlier draws its own when asked.
    QIconEngine* clone() const override { return new TChipIconEngine(*this); }

private:
    const QIcon& Drawn()
    {
        if (drawn_.isNull())
            drawn_ = DrawnIcon();
        return drawn_;
    }

    QIcon drawn_;
};

} // namespace

QIcon ProgramIcon()
{
    // The icon takes ownership of the engine.
    return QIcon(new TChipIconEngine);
}
