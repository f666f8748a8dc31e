#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame of the given size goes beside the main window's
// frame, wholly on the available area and so with its title bar on it (a
// frame larger than the area keeps its top-left corner on it): right of
// the main window where the area has room, else left of it, below or
// above, else in a corner of the area, whichever covers the least of the
// main window; of places that cover as little, the first in that order.
QPoint PlaceBeside(const QRect& main, const QSize& frame, const QRect& available, int gap = 8);

// Moves a top-level window beside the main window on the main window's
// screen; a sizeable window larger than the screen shrinks to it first.
// Until the window manager has framed the window, its frame is taken to be
// as thick as the main window's.
void MoveBeside(QWidget& window, const QWidget& main);
