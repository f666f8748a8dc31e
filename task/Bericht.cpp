#include "Bericht.h"

#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/Editing.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"
#include "TaskTexts.h"

TAbgabe AbgabePruefen(const std::string& datei, const TAufgabe& aufgabe)
{
    TAbgabe abgabe{datei, {}, {}};
    TPrgTable table;
    LabelAddresses(table);
    // A hand-in that does not load is reported in its row; the others go on.
    try {
        LoadProgram(table, datei);
    } catch (const KelvaroError& error) {
        abgabe.ladefehler = ErrorBoxText(error.Message());
        return abgabe;
    }
    abgabe.ergebnisse = AufgabePruefen(table, aufgabe);
    return abgabe;
}

TTextTabelle BerichtTabelle(const TAufgabe& aufgabe, const std::vector<TAbgabe>& abgaben)
{
    std::vector<std::string> kopf{Cp1252ToUtf8(TaskTexts::kDateiSpalte.View()), Cp1252ToUtf8(TaskTexts::kErgebnisSpalte.View())};
    for (std::size_t fall = 1; fall <= aufgabe.faelle.size(); ++fall)
        kopf.push_back(Cp1252ToUtf8(Filled(TaskTexts::kFallNummer, {std::to_string(fall)})));
    TTextTabelle rows{std::move(kopf)};
    for (const TAbgabe& abgabe : abgaben) {
        std::vector<std::string> row{abgabe.datei};
        if (abgabe.ladefehler)
            row.push_back(Cp1252ToUtf8(Filled(TaskTexts::kNichtGeladen, {*abgabe.ladefehler})));
        else
            row.push_back(Cp1252ToUtf8(Zusammenfassung(abgabe.ergebnisse)));
        for (const TFallErgebnis& ergebnis : abgabe.ergebnisse)
            row.push_back(Cp1252ToUtf8(Befund(ergebnis)));
        rows.push_back(std::move(row));
    }
    return rows;
}
