#pragma once

class QPagedPaintDevice;
class TProzessorBlick;

// The step shown as a page for a worksheet: the step's number, the machine
// drawn at the shown phase, and every phase of the step told below, the
// shown one in bold. Printed in black on white, whatever the window's look.
void ProzessorDrucken(QPagedPaintDevice& papier, const TProzessorBlick& blick);
