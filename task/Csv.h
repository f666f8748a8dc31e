#pragma once

#include <string>
#include <vector>

class TAblaufProtokoll;

using TTextTabelle = std::vector<std::vector<std::string>>;

// A table as German spreadsheet programs open it: UTF-8 with a byte-order
// mark, fields separated by semicolons, CR LF after every line. Fields are
// UTF-8; one with a semicolon, quote or line break is quoted. A field that
// a spreadsheet would take for a formula (=, +, -, @ and no number) gets a
// leading apostrophe, so a hand-in cannot plant one in the teacher's sheet.
std::string CsvText(const TTextTabelle& rows);

// Writes the CSV text of rows to path, replacing the file; raises
// KelvaroError with the German message when it cannot.
void CsvSpeichern(const std::string& path, const TTextTabelle& rows);

// Which of the protocol's columns a table holds: all six, or those with a
// caption, without the watch slots that were off.
enum class TColumnChoice { All, Captioned };

// The column captions, then one line per row, all in UTF-8.
TTextTabelle ProtokollTabelle(const TAblaufProtokoll& protokoll, TColumnChoice choice);
