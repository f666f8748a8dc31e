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

// Keeps a shown window on its screen whenever its frame changes size: when
// the window manager adds the frame after the first showing, and at a zoom.
// Moving the window itself leaves it where the user put it. It watches the
// window's events and belongs to the window.
class TScreenFit : public QObject {
    Q_OBJECT
public:
    explicit TScreenFit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FrameMayHaveChanged();

    QWidget& window_;
    QSize fitted_;
};
