#pragma once

#include <QColor>
#include <QProxyStyle>

class QAbstractScrollArea;

// The window style with the measures that do not follow the font (check
// box indicators, scroll bars, spin arrows) times the zoom, and the table's
// grid lines and scroll-bar handles in the colours a look asks for. At a factor of 1 and without a
// line colour every measure and colour is the base style's own.
class TZoomStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Takes the factor into the widget: it measures and lays itself out anew.
    void Zoom(QWidget& widget, double factor);
    // Grid lines in this colour; an invalid colour gives the base style's.
    void ShowGridLines(QWidget& table, const QColor& colour);
    // The view's scroll-bar handles outlined in this colour; an invalid colour gives the base style's.
    void OutlineScrollHandles(QAbstractScrollArea& view, const QColor& colour);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    double factor_ = 1.0;
    QColor gridLines_;
    QColor scrollHandle_;
};

// Both scroll bars of a view in the zoom style.
void ZoomScrollBars(TZoomStyle& style, QAbstractScrollArea& view, double factor);
