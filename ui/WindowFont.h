#pragma once

#include <QFont>

class QWidget;

// The font of both windows and their controls: the bitmap "MS Sans Serif"
// of 8 points (text 13 px high), on which every position and size of the
// windows is laid out. Where that font is missing, or the screen is scaled,
// a sans font of the same line height and a similar width stands in.
QFont WindowFont();

// The sans font that WindowFont() gives where "MS Sans Serif" is missing.
QFont StandInWindowFont();

// The info window's web address: 12 points (16 px character height).
QFont InfoLinkFont();

// Both windows are drawn in the system's button-face colour.
void UseButtonFace(QWidget& window);
