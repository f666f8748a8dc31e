#include "Bericht.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "base/VisibleText.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "TaskTexts.h"

#include <filesystem>

namespace fs = std::filesystem;

void RefuseUnlessRegularFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status node = fs::status(path, error);
    if (!error && node.type() != fs::file_type::regular)
        throw KelvaroError(Texts::kAccessDenied);
}

namespace {

// Where a path leads: one place for "./a.asm" and "a.asm" and for a path
// through a symbolic link, also when the file is not there yet.
fs::path PlaceOf(const std::string& path)
{
    std::error_code error;
    fs::path place = fs::weakly_canonical(path, error);
    if (!error)
        return place;
    place = fs::absolute(path, error);
    return (error ? fs::path(path) : place).lexically_normal();
}

// One file under two names: the same device and inode when both are there
// (hard links too), else the same place.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error) || PlaceOf(a) == PlaceOf(b);
}

} // namespace

TAbgabe AbgabePruefen(const std::string& datei, const TAufgabe& aufgabe)
{
    TAbgabe abgabe{datei, {}, {}};
    TPrgTable table;
    LabelAddresses(table);
    // A hand-in that does not load is reported in its row; the others go on.
    // The load opens without waiting, should a FIFO take the file's place
    // after it was looked at.
    try {
        RefuseUnlessRegularFile(datei);
        LoadProgram(table, datei, TLoadSource::NoSpecialFile);
    } catch (const KelvaroError& error) {
        abgabe.Ladefehler = ErrorBoxText(error.Message());
        return abgabe;
    }
    abgabe.Ergebnisse = AufgabePruefen(table, aufgabe);
    return abgabe;
}

void BerichtZielPruefen(const std::string& bericht, const std::string& aufgabe, const std::vector<std::string>& abgaben)
{
    if (SameFile(bericht, aufgabe))
        throw KelvaroError(Filled(TaskTexts::kBerichtIstAufgabe, {Utf8ToCp1252(bericht)}));
    for (const std::string& abgabe : abgaben)
        if (SameFile(bericht, abgabe))
            throw KelvaroError(Filled(TaskTexts::kBerichtIstAbgabe, {Utf8ToCp1252(bericht), Utf8ToCp1252(abgabe)}));
    const std::string endung = fs::path(bericht).extension().string();
    if (UpperCase(endung) == ".ASM" || UpperCase(endung) == ".AUFGABE")
        throw KelvaroError(Filled(TaskTexts::kBerichtEndung, {Utf8ToCp1252(bericht), Utf8ToCp1252(endung)}));
}

TTextTabelle BerichtTabelle(const TAufgabe& aufgabe, const std::vector<TAbgabe>& abgaben)
{
    std::vector<std::string> kopf{Cp1252ToUtf8(TaskTexts::kDateiSpalte.View()), Cp1252ToUtf8(TaskTexts::kErgebnisSpalte.View())};
    for (std::size_t fall = 1; fall <= aufgabe.Faelle.size(); ++fall)
        kopf.push_back(Cp1252ToUtf8(Filled(TaskTexts::kFallNummer, {std::to_string(fall)})));
    // The counts close every line, where a spreadsheet sorts and sums them.
    const std::size_t faelle = kopf.size();
    kopf.push_back(Cp1252ToUtf8(TaskTexts::kBestandenSpalte.View()));
    kopf.push_back(Cp1252ToUtf8(TaskTexts::kFaelleSpalte.View()));
    TTextTabelle rows{std::move(kopf)};
    for (const TAbgabe& abgabe : abgaben) {
        std::vector<std::string> row{ValidUtf8(abgabe.Datei)};
        if (abgabe.Ladefehler)
            row.push_back(Cp1252ToUtf8(Filled(TaskTexts::kNichtGeladen, {*abgabe.Ladefehler})));
        else
            row.push_back(Cp1252ToUtf8(Zusammenfassung(abgabe.Ergebnisse)));
        for (const TFallErgebnis& ergebnis : abgabe.Ergebnisse)
            row.push_back(Cp1252ToUtf8(Befund(ergebnis)));
        // A hand-in that did not load leaves its case fields empty and counts none.
        row.resize(faelle);
        row.push_back(std::to_string(BestandeneFaelle(abgabe.Ergebnisse)));
        row.push_back(std::to_string(abgabe.Ergebnisse.size()));
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// A UTF-8 text as a JSON string: C0 controls, DEL and the C1 controls
// (U+0080 to U+009F, bytes C2 80 to C2 9F) as \u00XX.
std::string JsonText(std::string_view utf8)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string json = "\"";
    for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
        unsigned char c = static_cast<unsigned char>(utf8[pos]);
        const unsigned char next = pos + 1 < utf8.size() ? static_cast<unsigned char>(utf8[pos + 1]) : 0;
        const bool c1 = c == 0xC2 && next >= 0x80 && next <= 0x9F;
        if (c1)
            c = static_cast<unsigned char>(utf8[++pos]);
        if (c == '"' || c == '\\')
            json += {'\\', static_cast<char>(c)};
        else if (c1 || (c < 0x80 && VisibleText::IsControl(c)))
            json += std::string("\\u00") + kHex[c >> 4] + kHex[c & 0xF];
        else
            json += static_cast<char>(c);
    }
    return json + '"';
}

std::string JsonCp(const std::string& cp1252)
{
    return JsonText(Cp1252ToUtf8(cp1252));
}

std::string JsonErgebnis(std::size_t index, const TFall& fall, const TFallErgebnis& ergebnis)
{
    std::string json = "{\"fall\": " + std::to_string(index + 1)
        + ", \"bestanden\": " + (ergebnis.Bestanden() ? "true" : "false") + ", \"eingaben\": {";
    for (std::size_t i = 0; i < fall.Vorher.size(); ++i)
        json += (i ? ", " : "") + JsonText(WordToText(fall.Vorher[i].Adresse)) + ": " + JsonCp(fall.Vorher[i].Text);
    json += "}";
    if (!ergebnis.Bestanden())
        json += ", \"meldung\": " + JsonCp(Befund(ergebnis));
    return json + "}";
}

std::string JsonAbgabe(const TAufgabe& aufgabe, const TAbgabe& abgabe)
{
    std::string json =
        "{\"datei\": " + JsonText(ValidUtf8(abgabe.Datei)) + ", \"geladen\": " + (abgabe.Ladefehler ? "false" : "true");
    if (abgabe.Ladefehler)
        json += ", \"meldung\": " + JsonCp(*abgabe.Ladefehler);
    json += ", \"bestanden\": " + std::to_string(BestandeneFaelle(abgabe.Ergebnisse))
        + ", \"faelle\": " + std::to_string(abgabe.Ergebnisse.size()) + ", \"ergebnisse\": [";
    for (std::size_t fall = 0; fall < abgabe.Ergebnisse.size(); ++fall)
        json += (fall ? ",\n    " : "\n    ") + JsonErgebnis(fall, aufgabe.Faelle[fall], abgabe.Ergebnisse[fall]);
    return json + "]}";
}

} // namespace

std::string BerichtJson(const TAufgabe& aufgabe, const std::vector<TAbgabe>& abgaben)
{
    std::string json = "{\"aufgabe\": " + JsonCp(aufgabe.Titel) + ",\n \"abgaben\": [";
    for (std::size_t i = 0; i < abgaben.size(); ++i)
        json += (i ? ",\n  " : "\n  ") + JsonAbgabe(aufgabe, abgaben[i]);
    return json + "]}\n";
}
