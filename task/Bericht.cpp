#include "Bericht.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "base/VisibleText.h"
#include "model/Editing.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"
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
    const std::size_t breite = kopf.size();
    TTextTabelle rows{std::move(kopf)};
    for (const TAbgabe& abgabe : abgaben) {
        std::vector<std::string> row{ValidUtf8(abgabe.Datei)};
        if (abgabe.Ladefehler)
            row.push_back(Cp1252ToUtf8(Filled(TaskTexts::kNichtGeladen, {*abgabe.Ladefehler})));
        else
            row.push_back(Cp1252ToUtf8(Zusammenfassung(abgabe.Ergebnisse)));
        for (const TFallErgebnis& ergebnis : abgabe.Ergebnisse)
            row.push_back(Cp1252ToUtf8(Befund(ergebnis)));
        // A hand-in that did not load leaves its case fields empty.
        row.resize(breite);
        rows.push_back(std::move(row));
    }
    return rows;
}
