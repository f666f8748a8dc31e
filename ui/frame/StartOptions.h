#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TAnsicht;

// The files to open at start; empty for none.
struct TStartFiles {
    QString program;
    QString aufgabe;
};

// The start options of the window program, for a desktop shortcut of a
// projector PC or a teacher's: "--zoom 200" starts both windows at 200 %,
// "--dunkel" and "--kontrast" with that look, "--tafel" with the board bar
// shown, "--aufgabe T.aufgabe" with that task open; at most one program
// file besides. Returns the message for the user when the arguments (the
// program's name first) are wrong; the settings then stay as they were.
std::optional<QString> ReadStartOptions(const QStringList& arguments, TAnsicht& ansicht, TStartFiles& files);
