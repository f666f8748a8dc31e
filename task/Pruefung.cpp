/*
 * Runs a program on the cases of a task and turns what each run leaves into a finding. Laufen
 * copies the table, sets the case's cells and runs the copy under the step limit. FallPruefen
 * judges the TLauf that comes back, while Musterfall takes the same kind of run of the model
 * solution to fill in what a case expects. A KelvaroError from a run and a forbidden command are
 * kept as data in TLauf, so one failing case does not keep the next from running.
 */
#include "Pruefung.h"

#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"
#include "TaskTexts.h"

#include <algorithm>
#include <optional>

namespace {

// What a check run leaves to compare: the table, AC and the step count.
struct TLauf {
    TPrgTable table;
    TAblaufProtokoll protokoll;
    std::optional<TAblaufEnde> ende; // none when the run stopped with an error or at a forbidden command
    std::string meldung;
    std::optional<TFallErgebnis> verboten; // the forbidden command it stopped at

    // Needs at least one protocol row, since back() on an empty list is undefined.
    std::string AC() const { return protokoll.Rows().back()[TAblaufColumn::AC].Str(); }
    // The first row is not counted as a step: five rows give 4.
    std::string Schritte() const { return WordToText(static_cast<int32_t>(protokoll.Rows().size()) - 1); }
};

// Step by step, each command looked at before it runs: what the table
// holds at BZ then is what the step executes, also in a program that
// writes over its own commands.
std::optional<TAblaufEnde> UnterBefehlsregel(TLauf& lauf, const TAblaufSettings& settings, const TAufgabe& aufgabe)
{
    TAblauf ablauf(lauf.table, lauf.protokoll);
    ablauf.Start(settings);
    while (ablauf.IsRunning()) {
        const TBefehl befehl = BefehlErkennen(ablauf.NextBefehl());
        // A text that is no known command is not held against the rule; it goes on to Step, which
        // deals with it as in any run.
        if (befehl != TBefehl::bfUnbekannt && !aufgabe.Zulaessig(befehl)) {
            // Step has not run yet, so BZ still gives the address of the forbidden command itself.
            lauf.verboten = TFallErgebnis{TFallErgebnis::TArt::VerbotenerBefehl,
                                          WordToText(ablauf.BZ()),
                                          {},
                                          {},
                                          std::string(BefehlInfo(befehl).Text)};
            // Leaves ende empty just as an error does, so whoever reads a TLauf must look at
            // verboten first.
            return std::nullopt;
        }
        ablauf.Step();
    }
    return ablauf.Ende();
}

void Starten(TLauf& lauf, const TAufgabe& aufgabe)
{
    TAblaufSettings settings;
    // Without the limiter a program that loops forever would never hand control back to the check.
    settings.Begrenzer = true;
    settings.Grenze = aufgabe.Schritte;
    // Here a run's error is the case's result, not a failure of the check.
    try {
        // Looking at each command is needed only when the task restricts commands. If either way
        // throws, the assignment is not reached and ende stays empty, which is how an error is
        // told from a normal end.
        lauf.ende = aufgabe.HatBefehlsregel() ? UnterBefehlsregel(lauf, settings, aufgabe)
                                              : AblaufStarten(lauf.table, settings, lauf.protokoll);
    } catch (const KelvaroError& error) {
        lauf.meldung = ErrorBoxText(error.Message());
    }
}

TLauf Laufen(const TPrgTable& table, const TAufgabe& aufgabe, const TFall& fall)
{
    // The copy takes both the case's cells and whatever the program writes, so every case starts
    // from the same table.
    TLauf lauf{table, {}, {}, {}, {}};
    for (const TZellwert& zelle : fall.Vorher)
        lauf.table.SetCell(kContentColumn, RowOfAddress(zelle.Adresse), zelle.Text);
    Starten(lauf, aufgabe);
    return lauf;
}

std::string Erhalten(const TLauf& lauf, const TErwartung& erwartung)
{
    switch (erwartung.Ort) {
    case TErwartung::TOrt::AC: return lauf.AC();
    case TErwartung::TOrt::Schritte: return lauf.Schritte();
    case TErwartung::TOrt::Zelle: break;
    }
    return std::string(lauf.table.GetCell(kContentColumn, RowOfAddress(erwartung.Adresse)));
}

// With a number expected, the comparison is by value and not by spelling. A text that is no number
// gives an empty optional, which never equals the expected one; without a number the texts must
// match exactly.
bool Stimmt(const TErwartung& erwartung, const std::string& erhalten)
{
    return erwartung.Zahl ? TryTextToWord(erhalten) == erwartung.Zahl : erhalten == erwartung.Text;
}

// Stops at the first difference in the order of Nachher, so a case reports one place even when
// several are wrong. With an empty Nachher there is nothing to differ.
std::optional<TFallErgebnis> ErsteAbweichung(const TLauf& lauf, const TFall& fall)
{
    for (const TErwartung& erwartung : fall.Nachher) {
        std::string erhalten = Erhalten(lauf, erwartung);
        if (!Stimmt(erwartung, erhalten))
            return TFallErgebnis{TFallErgebnis::TArt::Abweichung, erwartung.OrtText(), erwartung.ErwartetText(),
                                 std::move(erhalten), {}};
    }
    return std::nullopt;
}

TFallErgebnis Nur(TFallErgebnis::TArt art)
{
    TFallErgebnis ergebnis;
    ergebnis.Art = art;
    return ergebnis;
}

} // namespace

std::string Befund(const TFallErgebnis& ergebnis)
{
    switch (ergebnis.Art) {
    case TFallErgebnis::TArt::Bestanden: return TaskTexts::kBestanden;
    case TFallErgebnis::TArt::Abweichung:
        return Filled(TaskTexts::kAbweichung, {ergebnis.Ort, ergebnis.Erwartet, ergebnis.Erhalten});
    case TFallErgebnis::TArt::Fehler: return Filled(TaskTexts::kLauffehler, {ergebnis.Meldung});
    case TFallErgebnis::TArt::Begrenzer: return TaskTexts::kBegrenzerErreicht;
    case TFallErgebnis::TArt::KeinFehler: return TaskTexts::kKeinFehler;
    case TFallErgebnis::TArt::FalscherFehler:
        return Filled(TaskTexts::kFalscherFehler, {ergebnis.Erwartet, ergebnis.Erhalten});
    case TFallErgebnis::TArt::VerbotenerBefehl:
        // Meldung comes before Ort here, as the text names the command first and its address
        // second.
        return Filled(TaskTexts::kVerbotenerBefehl, {ergebnis.Meldung, ergebnis.Ort});
    }
    return {};
}

std::string FallEingaben(const TFall& fall)
{
    std::string eingaben;
    for (const TZellwert& zelle : fall.Vorher)
        eingaben +=
            (eingaben.empty() ? "" : ", ") + Filled(TaskTexts::kEingabe, {WordToText(zelle.Adresse), zelle.Text});
    return eingaben;
}

std::string FallTitel(std::size_t index, const TFall& fall)
{
    const std::string nummer = std::to_string(index + 1);
    if (fall.Vorher.empty())
        return Filled(TaskTexts::kFallNummer, {nummer});
    return Filled(TaskTexts::kFallMitEingaben, {nummer, FallEingaben(fall)});
}

TFallErgebnis Musterfall(const TPrgTable& loesung, const TAufgabe& aufgabe, TFall& fall)
{
    const TLauf lauf = Laufen(loesung, aufgabe, fall);
    if (lauf.verboten)
        return *lauf.verboten;
    // An empty ende compares unequal to Begrenzer, so a run that stopped with an error goes on to
    // the lines below.
    if (lauf.ende == TAblaufEnde::Begrenzer)
        return Nur(TFallErgebnis::TArt::Begrenzer);
    // Forbidden commands have already returned, so an empty ende can only mean an error here.
    fall.Fehler = !lauf.ende;
    fall.fehlertext = lauf.meldung;
    if (fall.Fehler)
        return {};
    // Zufall must be set, as it is dereferenced unchecked. Each place is taken by value, because
    // the task's Vergleich serves as the template for further cases and must stay unfilled.
    for (TErwartung erwartung : aufgabe.Zufall->Vergleich) {
        std::string erhalten = Erhalten(lauf, erwartung);
        erwartung.Zahl = TryTextToWord(erhalten);
        // What reads as a number is expected as a number, anything else as exact text; Stimmt
        // later makes the same distinction.
        if (!erwartung.Zahl)
            erwartung.Text = std::move(erhalten);
        // Appends without clearing, so the case should come in with an empty Nachher.
        fall.Nachher.push_back(std::move(erwartung));
    }
    return {};
}

// The order of the tests matters: a forbidden command also leaves ende empty and would otherwise
// pass for an error, and the limiter must be ruled out before a set ende can count as a normal
// end.
TFallErgebnis FallPruefen(const TPrgTable& table, const TAufgabe& aufgabe, const TFall& fall)
{
    const TLauf lauf = Laufen(table, aufgabe, fall);
    if (lauf.verboten)
        return *lauf.verboten;
    if (!lauf.ende && !fall.Fehler)
        return {TFallErgebnis::TArt::Fehler, {}, {}, {}, lauf.meldung};
    if (lauf.ende == TAblaufEnde::Begrenzer)
        return Nur(TFallErgebnis::TArt::Begrenzer);
    if (lauf.ende && fall.Fehler)
        return Nur(TFallErgebnis::TArt::KeinFehler);
    // The message as the error box shows it, which is what the teacher reads.
    if (!lauf.ende && !lauf.meldung.starts_with(fall.fehlertext))
        return {TFallErgebnis::TArt::FalscherFehler, {}, fall.fehlertext, lauf.meldung, {}};
    // Also reached after the expected error, so places listed in Nachher are compared then too. No
    // difference gives a default result, which is Bestanden.
    return ErsteAbweichung(lauf, fall).value_or(TFallErgebnis{});
}

// Result i belongs to case i; the JSON report relies on this when it pairs the two by index.
std::vector<TFallErgebnis> AufgabePruefen(const TPrgTable& table, const TAufgabe& aufgabe)
{
    std::vector<TFallErgebnis> ergebnisse;
    for (const TFall& fall : aufgabe.Faelle)
        ergebnisse.push_back(FallPruefen(table, aufgabe, fall));
    return ergebnisse;
}

std::size_t BestandeneFaelle(const std::vector<TFallErgebnis>& ergebnisse)
{
    return static_cast<std::size_t>(
        std::count_if(ergebnisse.begin(), ergebnisse.end(), [](const TFallErgebnis& e) { return e.Bestanden(); }));
}

// An empty list gives zero for both numbers.
std::string Zusammenfassung(const std::vector<TFallErgebnis>& ergebnisse)
{
    return Filled(TaskTexts::kZusammenfassung,
                  {std::to_string(BestandeneFaelle(ergebnisse)), std::to_string(ergebnisse.size())});
}
