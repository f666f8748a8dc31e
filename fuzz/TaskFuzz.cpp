// Arbitrary bytes as a task file, read as "Aufgabe öffnen…" and --task
// read one; a task that reads is checked against a hand-in and the class
// report made of it. The hand-in is the bytes after the first NUL, or
// else the division example's solution; a task with a loesung takes the
// same file as its model solution, which must pass the fixed cases and
// gives the random cases their expectations. A fault of the task must be one
// message in the "fuzz.aufgabe, Zeile N: …" form, its quotes cut short;
// anything else is a finding.
#include "ErrorOf.h"
#include "FuzzFiles.h"

#include "base/KelvaroError.h"
#include "task/Aufgabe.h"
#include "task/Bericht.h"
#include "task/Csv.h"
#include "task/Pruefung.h"
#include "task/Zufall.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// examples/division_mit_rest.asm: 935 := 931 DIV 933, 937 := the rest.
const std::string kLoesung = "Inhalt\r\nMOV 1\r\n931\r\nDIV 1\r\n933\r\nSTO\r\n935\r\nMUL 1\r\n933\r\nSTO\r\n937\r\n"
                             "MOV 1\r\n931\r\nSUB 1\r\n937\r\nSTO\r\n937\r\n";

// A file name, two quoted parts of at most 200 characters and the text.
constexpr std::size_t kLongestMessage = 1000;

void CheckFault(const KelvaroError& error)
{
    const std::string& message = error.Message();
    Require(message.starts_with("fuzz.aufgabe, "));
    Require(message.size() <= kLongestMessage);
}

void CheckTask(const TAufgabe& aufgabe)
{
    Require(aufgabe.Schritte >= kMinSchritte && aufgabe.Schritte <= kMaxSchritte);
    Require(!aufgabe.Faelle.empty());
    for (const TFall& fall : aufgabe.Faelle) {
        Require(fall.Fehler || !fall.Nachher.empty());
        Require(fall.Fehler || fall.fehlertext.empty());
        for (const TZellwert& zelle : fall.Vorher)
            Require(zelle.Adresse >= 900);
    }
    if (aufgabe.Zufall) {
        Require(aufgabe.Loesung.has_value());
        Require(aufgabe.Zufall->Anzahl >= 1 && aufgabe.Zufall->Anzahl <= kMaxZufallsfaelle);
        Require(!aufgabe.Zufall->Vorher.empty() && !aufgabe.Zufall->Vergleich.empty());
        for (const TZufallsbereich& bereich : aufgabe.Zufall->Vorher)
            Require(bereich.Adresse >= 900 && bereich.Von <= bereich.Bis);
    }
}

// Longer runs and more cases find nothing new in the reader or the check.
void Bound(TAufgabe& aufgabe)
{
    aufgabe.Schritte = std::min(aufgabe.Schritte, 2000);
    aufgabe.Faelle.resize(std::min<std::size_t>(aufgabe.Faelle.size(), 64));
    if (aufgabe.Zufall)
        aufgabe.Zufall->Anzahl = std::min(aufgabe.Zufall->Anzahl, 16);
}

// The model solution is the hand-in's file; the drawn cases come after the
// fixed ones and each expects something.
bool ApplyLoesung(TAufgabe& aufgabe, const std::string& path, std::string_view bytes)
{
    if (!aufgabe.Loesung)
        return true;
    aufgabe.Loesung = path;
    const std::size_t fest = aufgabe.Faelle.size();
    try {
        LoesungAnwenden(aufgabe, "fuzz.aufgabe", SaatAus(bytes));
    } catch (const KelvaroError& error) {
        CheckFault(error);
        return false;
    }
    Require(aufgabe.Faelle.size() == fest + (aufgabe.Zufall ? std::size_t(aufgabe.Zufall->Anzahl) : 0));
    for (std::size_t i = fest; i < aufgabe.Faelle.size(); ++i)
        Require(aufgabe.Faelle[i].Fehler || aufgabe.Faelle[i].Nachher.size() == aufgabe.Zufall->Vergleich.size());
    return true;
}

void CheckHandIn(const TAufgabe& aufgabe, const std::string& path)
{
    const TAbgabe abgabe = AbgabePruefen(path, aufgabe);
    Require(abgabe.Ladefehler || abgabe.Ergebnisse.size() == aufgabe.Faelle.size());
    for (const TFallErgebnis& ergebnis : abgabe.Ergebnisse)
        Require(!Befund(ergebnis).empty());
    const TTextTabelle bericht = BerichtTabelle(aufgabe, {abgabe});
    Require(bericht.size() == 2 && bericht[0].size() == aufgabe.Faelle.size() + 4);
    // The counts close the line as numbers.
    Require(bericht[1].back() == std::to_string(abgabe.Ergebnisse.size())
            && bericht[1][bericht[1].size() - 2] == std::to_string(BestandeneFaelle(abgabe.Ergebnisse)));
    Require(!CsvText(bericht).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TFuzzFiles files("task");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    WriteFuzzFile(files.Input, split == std::string_view::npos ? kLoesung : input.substr(split + 1));

    TAufgabe aufgabe;
    try {
        aufgabe = AufgabeAusText(input.substr(0, split), "fuzz.aufgabe");
    } catch (const KelvaroError& error) {
        CheckFault(error);
        return 0;
    }
    CheckTask(aufgabe);
    Bound(aufgabe);
    if (!ApplyLoesung(aufgabe, files.Input, input))
        return 0;
    CheckHandIn(aufgabe, files.Input);
    Require(!BerichtJson(aufgabe, {AbgabePruefen(files.Input, aufgabe)}).empty());
    return 0;
}
