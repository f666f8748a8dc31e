#include "Ansicht.h"

#include <QSize>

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
