#include "TaskbarEntry.h"

// Only X11 window managers need to be asked; elsewhere nothing is set.
void LeaveOffTheTaskbar(QWidget&) {}
