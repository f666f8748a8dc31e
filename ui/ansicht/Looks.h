#pragma once

#include "Ansicht.h"

#include <QColor>
#include <QPalette>

// A marked table cell: its ground and its text.
struct TMarkColours {
    QColor ground;
    QColor text;
};

// The colours of a look: the palette of both windows, their boxes and
// dialogs, and the colours that a palette does not hold.
struct TLookColours {
    QPalette palette;
    QColor link;         // the info window's web address, on the window colour
    TMarkColours befehl;      // the command that the next step executes
    TMarkColours geschrieben; // the cell that the last step wrote
    TMarkColours gewaehlt;    // the command of the step chosen in the protocol
    TMarkColours fehler;      // the cell whose text a run's error came from
    QColor haltepunkt;   // the breakpoint's dot, on the address column
    QColor gridLines;    // the table's lines; invalid: the style's own
    QColor bestanden;    // a passed case in a check's result table, on the cells' ground, and a right guess
                         // of a step beside the status line, on the window's
    QColor nichtBestanden;
    QColor scrollHandle; // the scroll bars' handle outline; invalid: the style's own
    bool flatTableFrame; // the table's frame a line in the text colour: a sunken one's lower edges are light
};

TLookColours LookColours(TLook look);
// The colours of the look that UseLook set last; "Hell" before.
const TLookColours& CurrentLookColours();

// The look for the whole application; "Hell" gives back the palette that
// the program started with, its selection darkened to be readable.
void UseLook(TLook look);
// A window's palette in a look: the look's palette, the window drawn in
// its button face.
QPalette WindowPalette(TLook look);
