#pragma once

#include "Aufgabe.h"
#include "Csv.h"
#include "Pruefung.h"

#include <optional>
#include <string>
#include <vector>

// One pupil's program file checked against a task.
struct TAbgabe {
    std::string datei;                  // the path as given
    std::optional<std::string> ladefehler; // the load error as the error box shows it (Windows-1252)
    std::vector<TFallErgebnis> ergebnisse;
};

// Loads the program file into a labelled table and checks every case; a
// file that does not load keeps its error and no results.
TAbgabe AbgabePruefen(const std::string& datei, const TAufgabe& aufgabe);

// The class report: a header line "Datei;Ergebnis;Fall 1;…", then one line
// per hand-in with the summary and each case's finding (UTF-8).
TTextTabelle BerichtTabelle(const TAufgabe& aufgabe, const std::vector<TAbgabe>& abgaben);
