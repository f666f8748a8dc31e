/*
 * Finds the place for a second window that hides as little of the main window as possible, and
 * moves it there. PlaceBeside is pure geometry on frame rectangles: it tries eight places, slides
 * each onto the available area and compares the overlaps. MoveBeside supplies the sizes from the
 * live widgets.
 */
#include "PlaceBeside.h"

#include "ScreenFit.h"

#include <QScreen>
#include <QWidget>

#include <array>

namespace {

// Rectangles that do not meet intersect in an empty one of size 0 x 0, which gives 0.
qint64 Covered(const QRect& place, const QRect& main)
{
    const QRect both = place.intersected(main);
    return qint64(both.width()) * both.height();
}

} // namespace

QPoint PlaceBeside(const QRect& main, const QSize& frame, const QRect& available, int gap)
{
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 here and the - 1 at
    // the corners.
    const std::array<QPoint, 8> wanted = {
        QPoint(main.right() + 1 + gap, main.top()),             // right
        QPoint(main.left() - gap - frame.width(), main.top()),  // left
        QPoint(main.left(), main.bottom() + 1 + gap),           // below
        QPoint(main.left(), main.top() - gap - frame.height()), // above
        // the corners of the area
        available.topRight() - QPoint(frame.width() - 1, 0),
        available.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1),
        available.bottomLeft() - QPoint(0, frame.height() - 1),
        available.topLeft(),
    };
    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint& place : wanted) {
        // Measured after the fitting, because sliding can push a place over the main window. With
        // main at (100, 100) of 800 x 600, a frame of 300 x 200 and an area of 1100 x 800 from (0,
        // 0), "right" slides from x = 908 to 800 and covers 100 x 200; the top right corner covers
        // 100 x 100 and wins.
        const QPoint fitted = FittedPlace(QRect(place, frame), available);
        const qint64 covered = Covered(QRect(fitted, frame), main);
        // Strictly less, so the earlier of two equal places stays; -1 stands for none chosen yet.
        if (leastCovered < 0 || covered < leastCovered) {
            best = fitted;
            leastCovered = covered;
        }
    }
    return best;
}

void MoveBeside(QWidget& window, const QWidget& main)
{
    const QRect available = main.screen()->availableGeometry();
    const QSize own = window.frameGeometry().size() - window.size();
    const QSize decoration = own.isNull() ? main.frameGeometry().size() - main.size() : own;
    // Equal minimum and maximum mean a fixed size, which is left alone.
    if (window.minimumSize() != window.maximumSize())
        window.resize(window.size().boundedTo(available.size() - decoration));
    window.move(PlaceBeside(main.frameGeometry(), window.size() + decoration, available));
}
