#include "ScreenFit.h"

#include "Ansicht.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QSize FrameAtZoom(const TZoomedFrame& frame, int percent)
{
    const double factor = percent / 100.0;
    return Scaled(frame.designedClient, factor) + Scaled(frame.bars, double(percent) / frame.zoom) + frame.decoration;
}

int LargestFittingZoom(const TZoomedFrame& frame, const QSize& available, int low, int high)
{
    // The frame grows with the zoom: halve the range until its end is found.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        const QSize size = FrameAtZoom(frame, middle);
        if (size.width() <= available.width() && size.height() <= available.height())
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

TScreenFit::TScreenFit(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // A show by the program comes through once the window's own show handling,
    // which may set its size, has ended; one by the window system as it is.
    case QEvent::ShowToParent:
    case QEvent::Move:
    case QEvent::Resize:
        FrameMayHaveChanged();
        break;
    case QEvent::Show:
        if (event->spontaneous())
            FrameMayHaveChanged();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TScreenFit::FrameMayHaveChanged()
{
    if (!window_.isVisible() || window_.frameGeometry().size() == fitted_)
        return;
    fitted_ = window_.frameGeometry().size();
    emit FrameResized();
    FitOnScreen(window_);
}
