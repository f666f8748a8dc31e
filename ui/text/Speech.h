#pragma once

#include <QString>

class TAblaufProtokoll;
class QWidget;

// What a screen reader says for a table cell: "HS 902, Inhalt ADD 0".
QString CellSpeech(const QString& address, const QString& content);
// What it says for a protocol row: "Schritt 3, BZ 904, AC 8", then each
// watched cell by its caption.
QString ProtokollRowSpeech(const TAblaufProtokoll& protokoll, int row);
// Tells a screen reader something that happened without a focus change:
// the text becomes the control's description and is raised as an alert.
void Announce(QWidget& control, const QString& text);
