#include "Ansicht.h"

#include <QSize>

#include <algorithm>
#include <cmath>

void TAnsicht::SetZoom(int percent)
{
    const int asked = std::clamp(percent, kMinZoom, kMaxZoom);
    ShowZoom(std::min(LargestZoom(), asked));
    // The limit is foreseen from the zoom shown and exact at it: once the
    // windows show the new zoom, one below the limit grows once more, and
    // one that does not fit gives way until one does.
    if (zoom_ < asked && LargestZoom() > zoom_)
        ShowZoom(std::min(LargestZoom(), asked));
    while (LargestZoom() < zoom_)
        ShowZoom(LargestZoom());
    if (zoom_ < asked)
        emit ZoomLimited();
}

void TAnsicht::ShowZoom(int zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    emit ZoomChanged();
}

int TAnsicht::LargestZoom() const
{
    return limit_ ? std::clamp(limit_(), kMinZoom, kMaxZoom) : kMaxZoom;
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

void TAnsicht::SetTafelleiste(bool shown)
{
    if (shown == tafelleiste_)
        return;
    tafelleiste_ = shown;
    emit TafelleisteChanged();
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
