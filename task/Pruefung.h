#pragma once

#include "Aufgabe.h"

#include <optional>
#include <string>
#include <vector>

class TPrgTable;

// The outcome of one case. Texts are Windows-1252.
struct TFallErgebnis {
    enum class TArt {
        Bestanden,
        Abweichung,       // a place holds something else: Ort, Erwartet, Erhalten
        Fehler,           // the run stopped with an error the case did not expect: Meldung
        Begrenzer,        // the step limit cut the run short
        KeinFehler,       // the case expected an error, the run ended without one
        FalscherFehler,   // the run stopped with another error than the case's: erwartet, erhalten
        VerbotenerBefehl, // the run came to a command the task forbids: Meldung the command, Ort its HS address
    };
    TArt Art = TArt::Bestanden;
    std::string Ort;
    std::string Erwartet;
    std::string Erhalten;
    std::string Meldung;

    bool Bestanden() const { return Art == TArt::Bestanden; }
};

// "bestanden", "952: erwartet „7“, erhalten „8“", "Fehler: Division durch Null.", ...
std::string Befund(const TFallErgebnis& ergebnis);

// The cells a case sets before its run, "950 = 13, 951 = -4"; empty for none.
std::string FallEingaben(const TFall& fall);
// "Fall 7 (950 = 13, 951 = -4)" for the case at index 6, "Fall 2" for one
// that sets no cells.
std::string FallTitel(std::size_t index, const TFall& fall);

// Runs the program on a copy of table with the case's cells set and the
// limiter at the task's Schritte; the table itself is not touched.
TFallErgebnis FallPruefen(const TPrgTable& table, const TAufgabe& aufgabe, const TFall& fall);

// Runs the model solution on the case's inputs and makes what it gives the
// case's expectations: each place of the task's Vergleich after a run that
// ended without error, or that very error. The result says why the model
// solution gives none: the step limit, a forbidden command.
TFallErgebnis Musterfall(const TPrgTable& loesung, const TAufgabe& aufgabe, TFall& fall);

// Every case of the task, in order.
std::vector<TFallErgebnis> AufgabePruefen(const TPrgTable& table, const TAufgabe& aufgabe);

// How many of the cases passed.
std::size_t BestandeneFaelle(const std::vector<TFallErgebnis>& ergebnisse);
// "3 von 4 Fällen bestanden"
std::string Zusammenfassung(const std::vector<TFallErgebnis>& ergebnisse);

// The task open in the window and the results of its last check.
class TAufgabenPruefung {
public:
    bool Offen() const { return aufgabe_.has_value(); }
    const TAufgabe& Aufgabe() const { return *aufgabe_; }
    const std::vector<TFallErgebnis>& Ergebnisse() const { return ergebnisse_; }

    // A newly opened task has no results yet.
    void Oeffnen(TAufgabe aufgabe)
    {
        aufgabe_ = std::move(aufgabe);
        ergebnisse_.clear();
    }
    void Pruefen(const TPrgTable& table) { ergebnisse_ = AufgabePruefen(table, *aufgabe_); }

private:
    std::optional<TAufgabe> aufgabe_;
    std::vector<TFallErgebnis> ergebnisse_;
};
