#pragma once

#include "Ansicht.h"

#include <QColor>
#include <QPalette>

// The colours of a look: the palette of both windows, their boxes and
// dialogs, and the colours that a palette does not hold.
struct TLookColours {
    QPalette palette;
    QColor link;               // the info window's web address, on the window colour
    QColor stepMark;           // the table cell of the next step
    QColor stepMarkText;
    QColor breakpointMark;     // a table cell with a breakpoint
    QColor breakpointMarkText;
};

TLookColours LookColours(TLook look);

// The look for the whole application; "Hell" gives back the palette that
// the program started with, its selection darkened to be readable.
void UseLook(TLook look);
// A window's palette in a look: the look's palette, the window drawn in
// its button face.
QPalette WindowPalette(TLook look);
