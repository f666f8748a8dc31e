#pragma once

#include <QFont>

class QWidget;

// The font of both windows and their controls: the bitmap "MS Sans Serif"
// of 8 points (text 13 px high), on which every position and size of the
// windows is laid out. Where that font is missing, or the screen is scaled,
// a sans font of the same line height and a similar width stands in. A
// zoom other than 1 always takes the scalable stand-in, grown by the zoom.
QFont WindowFont(double zoom = 1.0);

// The sans font that WindowFont() gives where "MS Sans Serif" is missing.
QFont StandInWindowFont(double zoom = 1.0);

// The info window's web address: 12 points (16 px character height).
QFont InfoLinkFont(double zoom = 1.0);

// A font grown by the zoom, in points or pixels as it is given.
QFont ZoomedFont(QFont font, double factor);

// The zoom shown in a window, kept on it for the dialogs that open from it,
// which are made when first needed.
void KeepZoom(QWidget& window, double factor);
// The zoom kept on the widget's window; 1 where none is.
double KeptZoom(const QWidget& widget);

// Both windows are drawn in the system's button-face colour.
void UseButtonFace(QWidget& window);
