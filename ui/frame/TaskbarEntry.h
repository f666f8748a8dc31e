#pragma once

class QWidget;

// Asks the window manager to leave the window off the taskbar, so that the
// program keeps its one entry, the main window's. Call it while the window
// is created but not yet shown; on window systems other than X11 it does
// nothing.
void LeaveOffTheTaskbar(QWidget& window);
