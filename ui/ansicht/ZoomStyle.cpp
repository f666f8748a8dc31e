/*
 * A proxy style that asks the base style first and then scales or recolours a few of its answers.
 * The setters store the factor or a colour and set the style on the widget again, and Qt then
 * calls the overrides while measuring and painting. The stored values belong to the style object,
 * so all widgets sharing it share them.
 */
#include "ZoomStyle.h"

#include "Ansicht.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSpinBox>
#include <QWidget>

// setStyle does not take ownership: the style object must outlive the widgets it is set on.
void TZoomStyle::Zoom(QWidget& widget, double factor)
{
    factor_ = factor;
    // Setting the style again makes the widget take its new measures.
    widget.setStyle(this);
}

void TZoomStyle::ShowGridLines(QWidget& table, const QColor& colour)
{
    gridLines_ = colour;
    table.setStyle(this);
}

// The factor is passed on unchanged; the call serves to set the style on both bars again.
void TZoomStyle::OutlineScrollHandles(QAbstractScrollArea& view, const QColor& colour)
{
    scrollHandle_ = colour;
    ZoomScrollBars(*this, view, factor_);
}

int TZoomStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    // The hint carries the colour as its ARGB bits in an int; opaque colours come out negative
    // with their bits intact.
    if (hint == SH_Table_GridLineColor && gridLines_.isValid())
        return int(gridLines_.rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    // The base style paints first, so that the outline lies on top of the handle.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !scrollHandle_.isValid())
        return;
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;
    painter->save();
    painter->setPen(scrollHandle_);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the - 1 keeps
    // the outline inside the handle.
    painter->drawRect(handle.adjusted(0, 0, -1, -1));
    painter->restore();
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        // An indicator of 13 pixels becomes 20 at a factor of 1.5 (19.5 rounded).
        return Scaled(designed, factor_);
    default:
        return designed;
    }
}

QRect TZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    const QRect designed = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_SpinBox || factor_ == 1.0)
        return designed;
    // The arrow buttons widen to the left, the edit field gives up the room.
    const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
    // `up` comes from the base style, as asking this override for it would recurse without end.
    // Buttons 16 wide at a factor of 1.5 become 24: their left edge and the edit field's right
    // edge both move 8 to the left, so the two still meet.
    const int wider = Scaled(up.width(), factor_) - up.width();
    switch (part) {
    case SC_SpinBoxUp:
    case SC_SpinBoxDown:
        return designed.adjusted(-wider, 0, 0, 0);
    case SC_SpinBoxEditField:
        return designed.adjusted(0, 0, -wider, 0);
    default:
        return designed;
    }
}

// The view itself keeps its own style; its two bars take this one.
void ZoomScrollBars(TZoomStyle& style, QAbstractScrollArea& view, double factor)
{
    style.Zoom(*view.horizontalScrollBar(), factor);
    style.Zoom(*view.verticalScrollBar(), factor);
}
