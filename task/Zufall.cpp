/*
 * Checks a task's model solution and extends the task with random cases. LoesungAnwenden loads the
 * solution, runs it on the fixed cases, then draws inputs from one generator seeded with saat, has
 * Musterfall run the solution on them and appends the resulting case to aufgabe.Faelle. A failure
 * on the way leaves through Fehler as a KelvaroError that carries the task's name, with the cases
 * appended so far still in place.
 */
#include "Zufall.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "Pruefung.h"
#include "TaskTexts.h"

namespace {

// splitmix64: fixed, small and the same with every compiler and library,
// which std::uniform_int_distribution is not.
class TZufallszahlen {
public:
    explicit TZufallszahlen(uint64_t saat) : state_(saat) {}

    uint64_t Naechste()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from von to bis, both included; a range holds at most
    // 2^32 numbers, so the remainder's lean is below 2^-32.
    int32_t Zwischen(int32_t von, int32_t bis)
    {
        // Both ends are widened to 64 bits first, since bis - von can overflow 32 bits. From -9 to
        // 9 this gives 19, so the remainder runs from 0 to 18. von must not exceed bis.
        const uint64_t breite = static_cast<uint64_t>(int64_t(bis) - int64_t(von)) + 1;
        return static_cast<int32_t>(int64_t(von) + static_cast<int64_t>(Naechste() % breite));
    }

private:
    uint64_t state_;
};

[[noreturn]] void Fehler(const std::string& name, const std::string& meldung)
{
    throw KelvaroError(Filled(TaskTexts::kFehlerInDatei, {Utf8ToCp1252(name), meldung}));
}

TPrgTable LoesungLaden(const std::string& pfad, const std::string& name)
{
    TPrgTable table;
    LabelAddresses(table);
    try {
        LoadProgram(table, pfad, TLoadSource::NoSpecialFile);
    } catch (const KelvaroError& error) {
        Fehler(name, Filled(TaskTexts::kLoesungLaedtNicht, {Utf8ToCp1252(pfad), ErrorBoxText(error.Message())}));
    }
    return table;
}

std::vector<TZellwert> Eingaben(const TZufall& zufall, TZufallszahlen& zahlen)
{
    std::vector<TZellwert> vorher;
    for (const TZufallsbereich& bereich : zufall.Vorher)
        vorher.push_back({bereich.Adresse, WordToText(zahlen.Zwischen(bereich.Von, bereich.Bis))});
    return vorher;
}

} // namespace

uint64_t SaatAus(std::string_view bytes)
{
    // FNV-1a over the file's bytes.
    uint64_t hash = 0xCBF29CE484222325ULL;
    // The cast keeps a byte such as 0xE4 at 228; sign-extended from a signed char it would give
    // another seed.
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

void LoesungAnwenden(TAufgabe& aufgabe, const std::string& name, uint64_t saat)
{
    // The caller must have made sure that Loesung is set.
    const TPrgTable loesung = LoesungLaden(*aufgabe.Loesung, name);
    for (std::size_t nummer = 0; nummer < aufgabe.Faelle.size(); ++nummer) {
        const TFallErgebnis ergebnis = FallPruefen(loesung, aufgabe, aufgabe.Faelle[nummer]);
        if (!ergebnis.Bestanden())
            Fehler(
                name,
                Filled(TaskTexts::kLoesungBestehtNicht, {FallTitel(nummer, aufgabe.Faelle[nummer]), Befund(ergebnis)}));
    }
    if (!aufgabe.Zufall)
        return;
    // One generator serves all random cases, so an added input range shifts the draws after it.
    TZufallszahlen zahlen(saat);
    for (int32_t i = 0; i < aufgabe.Zufall->Anzahl; ++i) {
        TFall fall{Eingaben(*aufgabe.Zufall, zahlen), {}, false, {}};
        const TFallErgebnis ergebnis = Musterfall(loesung, aufgabe, fall);
        if (!ergebnis.Bestanden())
            Fehler(name,
                   Filled(TaskTexts::kLoesungBestehtNicht, {FallTitel(aufgabe.Faelle.size(), fall), Befund(ergebnis)}));
        // Appended after the check, so that size() above is still this case's own index.
        aufgabe.Faelle.push_back(std::move(fall));
    }
}
