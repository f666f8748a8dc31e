/*
 * Paints one part of the processor picture: a register or a unit as a rounded box, a bus as a
 * double arrow. The setters store what they are given and ask for a repaint; where caption, value
 * or lit state changes, Describe() renews the accessible texts too. On painting, FeldFarben()
 * picks the colours from palette, kind and lit state, and the method for the kind draws with them,
 * measuring in multiples of Unit().
 */
#include "BauteilFeld.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>

namespace {

// Line widths and corners grow with the font, so the picture keeps its
// proportions at every zoom.
qreal Unit(const QWidget& widget)
{
    // A font 13 pixels high gives 1.0 and one of 26 gives 2.0; smaller fonts stay at 1.0, so lines
    // never get thinner than a pixel.
    return std::max<qreal>(1.0, widget.fontMetrics().height() / 13.0);
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

TFeldFarben FeldFarben(const QPalette& palette, const QColor& accent, TFeldArt art, bool lit)
{
    // A unit lit keeps its ground, so that the registers inside it that are lit stand out.
    if (lit && art == TFeldArt::Einheit)
        return {palette.color(QPalette::Window), palette.color(QPalette::WindowText), accent};
    // Only registers and buses get here lit. A bus uses these colours for its value label and
    // takes the accent for the arrow itself.
    if (lit)
        return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText),
                palette.color(QPalette::WindowText)};
    if (art == TFeldArt::Register)
        return {palette.color(QPalette::Base), palette.color(QPalette::Text), palette.color(QPalette::WindowText)};
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText), palette.color(QPalette::WindowText)};
}

TBauteilFeld::TBauteilFeld(TFeldArt art, const QString& caption, QWidget* parent)
    : QWidget(parent), art_(art), caption_(caption)
{
    Describe();
}

void TBauteilFeld::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    Describe();
    update();
}

void TBauteilFeld::SetAccent(const QColor& accent)
{
    // The accent is seen only and not part of the accessible texts, so Describe() is not needed.
    accent_ = accent;
    update();
}

void TBauteilFeld::Show(const QString& value, bool lit)
{
    // Showing the same value and state again costs no repaint.
    if (value == value_ && lit == lit_)
        return;
    value_ = value;
    lit_ = lit;
    Describe();
    update();
}

void TBauteilFeld::Describe()
{
    setAccessibleName(value_.isEmpty() ? caption_ : caption_ + QLatin1Char(' ') + value_);
    setAccessibleDescription(lit_ ? QStringLiteral("aktiv") : QString());
}

void TBauteilFeld::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TFeldFarben farben = FeldFarben(palette(), accent_, art_, lit_);
    switch (art_) {
    case TFeldArt::Register: return PaintRegister(painter, farben);
    case TFeldArt::Einheit: return PaintEinheit(painter, farben);
    case TFeldArt::Bus: return PaintBus(painter, farben);
    }
}

void TBauteilFeld::PaintRegister(QPainter& painter, const TFeldFarben& farben)
{
    const qreal unit = Unit(*this);
    // The pen straddles the outline: lit, it is two units wide and reaches one unit outwards, just
    // what this inset leaves.
    const QRectF box = QRectF(rect()).adjusted(unit, unit, -unit, -unit);
    painter.setPen(QPen(farben.frame, lit_ ? 2 * unit : unit));
    painter.setBrush(farben.ground);
    painter.drawRoundedRect(box, 3 * unit, 3 * unit);
    painter.setPen(farben.text);
    const QRectF inner = box.adjusted(3 * unit, unit, -3 * unit, -unit);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    // What the caption and a gap of four units leave for the value: 100 wide inside with a caption
    // of 20 gives 76 at unit 1. A longer value is cut with dots instead of running into the
    // caption.
    const qreal room = inner.width() - fontMetrics().horizontalAdvance(caption_) - 4 * unit;
    // Bold must be set before the value is cut, because painter.fontMetrics() measures with the
    // painter's current font.
    painter.setFont(Bold(font()));
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(value_, Qt::ElideRight, int(room)));
}

void TBauteilFeld::PaintEinheit(QPainter& painter, const TFeldFarben& farben)
{
    const qreal unit = Unit(*this);
    const QRectF box = QRectF(rect()).adjusted(unit, unit, -unit, -unit);
    painter.setPen(QPen(farben.frame, lit_ ? 4 * unit : unit));
    painter.setBrush(farben.ground);
    painter.drawRoundedRect(box, 6 * unit, 6 * unit);
    painter.setPen(farben.text);
    painter.setFont(Bold(font()));
    // The caption sits in the top left corner. The value is not drawn for this kind and shows in
    // the accessible name only.
    painter.drawText(box.adjusted(6 * unit, 3 * unit, -6 * unit, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
}

void TBauteilFeld::PaintBus(QPainter& painter, const TFeldFarben& farben)
{
    // A double arrow across the middle, its caption above, the value on it.
    const qreal unit = Unit(*this);
    // Below the middle, to leave room for the caption: at a height of 100 the line runs at 62.
    const qreal line = height() * 0.62;
    const qreal head = 6 * unit;
    const QColor lineColour = lit_ ? accent_ : palette().color(QPalette::WindowText);
    painter.setPen(QPen(lineColour, lit_ ? 4 * unit : 2 * unit, Qt::SolidLine, Qt::FlatCap));
    // The line stops short of both edges so that its blunt ends stay hidden in the heads: at unit
    // 1 it starts at 6, while the head reaches from 0 to 9.
    painter.drawLine(QPointF(head, line), QPointF(width() - head, line));
    QPainterPath heads;
    heads.addPolygon(QPolygonF({QPointF(0, line), QPointF(head * 1.5, line - head), QPointF(head * 1.5, line + head)}));
    heads.addPolygon(QPolygonF({QPointF(width(), line), QPointF(width() - head * 1.5, line - head),
                                QPointF(width() - head * 1.5, line + head)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lineColour);
    painter.drawPath(heads);
    // The caption above the value's label, which stands on the line.
    const QFontMetricsF metrics(Bold(font()));
    // Worked out even when there is no value, so the caption keeps its height when a value comes
    // or goes.
    const qreal labelHeight = metrics.height() + 2 * unit;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(0, 0, width(), line - labelHeight / 2 - unit), Qt::AlignHCenter | Qt::AlignBottom,
                     caption_);
    if (value_.isEmpty())
        return;
    painter.setFont(Bold(font()));
    // The text gets the width less four heads: 200 wide at unit 1 leaves 176, and the label then
    // adds 8 around it.
    const QString shown = metrics.elidedText(value_, Qt::ElideRight, width() - 4 * head);
    const QSizeF size(metrics.horizontalAdvance(shown) + 8 * unit, labelHeight);
    const QRectF label(QPointF((width() - size.width()) / 2, line - size.height() / 2), size);
    painter.setBrush(farben.ground);
    painter.setPen(QPen(farben.frame, unit));
    painter.drawRoundedRect(label, 2 * unit, 2 * unit);
    painter.setPen(farben.text);
    painter.drawText(label, Qt::AlignCenter, shown);
}
