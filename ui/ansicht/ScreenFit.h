#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame goes so that it lies wholly on the screen's
// available area, moved no further than needed; a frame larger than the
// area keeps its top-left corner on it.
QPoint FittedPlace(const QRect& frame, const QRect& available);
// Moves a top-level window so that its frame lies on its screen's
// available area; a sizeable window larger than that area shrinks to it.
void FitOnScreen(QWidget& window);

// How a fixed-size window's frame grows with the zoom: its client area as
// designed times the zoom, the bars around it (menu and status line, in the
// window's font) as the zoom grows from the one shown, the window manager's
// decoration not at all.
struct TZoomedFrame {
    QSize designedClient;
    QSize bars;       // at the zoom shown
    QSize decoration; // the window manager's frame
    int zoom;         // the zoom shown, in percent
};
QSize FrameAtZoom(const TZoomedFrame& frame, int percent);
// The largest zoom from low to high at which the frame fits the area; low
// when none does.
int LargestFittingZoom(const TZoomedFrame& frame, const QSize& available, int low, int high);

// Keeps a shown window on its screen whenever its frame changes size: when
// the window manager adds the frame after the first showing, and at a zoom.
// Moving the window itself leaves it where the user put it. It watches the
// window's events and belongs to the window.
class TScreenFit : public QObject {
    Q_OBJECT
public:
    explicit TScreenFit(QWidget& window);

signals:
    // The frame took a new size, before the window is fitted to the screen.
    void FrameResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FrameMayHaveChanged();

    QWidget& window_;
    QSize fitted_;
};
