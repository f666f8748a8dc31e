#include "Ansicht.h"

#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>

void TAnsicht::SetZoom(int percent)
{
    const int zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    emit ZoomChanged();
}

void TAnsicht::ZoomIn()
{
    SetZoom((zoom_ / kZoomStep + 1) * kZoomStep);
}

void TAnsicht::ZoomOut()
{
    SetZoom((zoom_ + kZoomStep - 1) / kZoomStep * kZoomStep - kZoomStep);
}

void TAnsicht::SetLook(TLook look)
{
    if (look == look_)
        return;
    look_ = look;
    emit LookChanged();
}

int Scaled(int designed, double factor)
{
    return int(std::lround(designed * factor));
}

QPoint Scaled(QPoint designed, double factor)
{
    return {Scaled(designed.x(), factor), Scaled(designed.y(), factor)};
}

QSize Scaled(QSize designed, double factor)
{
    return {Scaled(designed.width(), factor), Scaled(designed.height(), factor)};
}

QRect Scaled(const QRect& designed, double factor)
{
    return {Scaled(designed.topLeft(), factor), Scaled(designed.size(), factor)};
}

namespace {

// The start of a span of the given length moved into [low, high).
int FittedStart(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint FittedPlace(const QRect& frame, const QRect& available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.left() + available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.top() + available.height())};
}

void FitOnScreen(QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    // A sizeable window larger than the screen shrinks to it and scrolls.
    const QSize frameSize = window.frameGeometry().size() - window.size();
    if (window.minimumSize() != window.maximumSize())
        window.resize(window.size().boundedTo(available.size() - frameSize));
    const QRect frame = window.frameGeometry();
    const QPoint fitted = FittedPlace(frame, available);
    if (fitted != frame.topLeft())
        window.move(fitted); // a window's place is that of its frame
}

void TScreenFit::FrameMayHaveChanged(QWidget& window)
{
    if (!window.isVisible() || window.frameGeometry().size() == fitted_)
        return;
    fitted_ = window.frameGeometry().size();
    FitOnScreen(window);
}
