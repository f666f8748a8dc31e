#pragma once

#include "Aufgabe.h"
#include "Csv.h"
#include "Pruefung.h"

#include <optional>
#include <string>
#include <vector>

// One pupil's program file checked against a task.
struct TAbgabe {
    std::string Datei;                  // the path as given
    std::optional<std::string> Ladefehler; // the load error as the error box shows it (Windows-1252)
    std::vector<TFallErgebnis> Ergebnisse;
};

// A FIFO without a writer would hold whoever reads it, a device or a
// folder holds no program or task either: what is no regular file is
// refused with "Dateizugriff verweigert", as the window's load refuses
// devices and pipes, before anything opens it. A path that cannot be
// looked at is left to the reader, which names what went wrong.
void RefuseUnlessRegularFile(const std::string& path);

// Loads the program file into a labelled table and checks every case; a
// file that does not load keeps its error and no results. What is no
// regular file (a FIFO, device or folder) is not opened and does not load,
// with "Dateizugriff verweigert."
TAbgabe AbgabePruefen(const std::string& datei, const TAufgabe& aufgabe);

// Refuses a report path that would overwrite what the check reads: the
// task or a hand-in, under any name that leads to the same file (a hard or
// symbolic link, "./a.asm" for "a.asm"), and any path ending in .asm or
// .aufgabe in whatever case, as a hand-in's name does that a shell's glob
// put after --report. Raises KelvaroError with the German message.
void BerichtZielPruefen(const std::string& bericht, const std::string& aufgabe, const std::vector<std::string>& abgaben);

// The class report: a header line "Datei;Ergebnis;Fall 1;…;Bestanden;Fälle",
// then one line per hand-in with the summary, each case's finding and the
// counts of passed and checked cases as numbers (UTF-8), as many fields in
// every line. A file name that is no UTF-8 has U+FFFD for each malformed
// sequence; a hand-in that did not load has "nicht geladen: …" as its
// result, empty case fields and the counts 0 and 0.
TTextTabelle BerichtTabelle(const TAufgabe& aufgabe, const std::vector<TAbgabe>& abgaben);

// The check as one JSON object (UTF-8) for a learning platform:
// {"aufgabe": title, "abgaben": [{"datei", "geladen", "meldung" when not
// loaded, "bestanden" and "faelle" (counts), "ergebnisse": [{"fall" (from
// 1), "bestanden" (true/false), "eingaben" (an object: each cell address
// set before the run, as text, to the text it was set to), "meldung" for
// a failed case}]}]}. Texts are escaped as JSON wants, every control
// character as \u00XX; a file name that is no UTF-8 has U+FFFD for each
// malformed sequence.
std::string BerichtJson(const TAufgabe& aufgabe, const std::vector<TAbgabe>& abgaben);
