#include "HandInCheck.h"
#include "Runner.h"

#include "base/Cp1252.h"
#include "base/VisibleText.h"
#include "task/Bericht.h"
#include "task/TaskTexts.h"

#include <functional>
#include <ostream>

namespace {

// A line names its file in UTF-8 with control characters visible: a line
// break in a name starts no line of its own.
void PrintHandIn(const TAufgabe& aufgabe, const TAbgabe& abgabe, std::ostream& out)
{
    const std::string datei = VisibleUtf8(abgabe.Datei);
    if (abgabe.Ladefehler) {
        out << datei << ": " << Cp1252ToVisibleUtf8(Filled(TaskTexts::kNichtGeladen, {*abgabe.Ladefehler})) << '\n';
        return;
    }
    // A failed case names the cells it set, to find the fault by.
    for (std::size_t fall = 0; fall < abgabe.Ergebnisse.size(); ++fall) {
        const TFallErgebnis& ergebnis = abgabe.Ergebnisse[fall];
        const std::string titel = ergebnis.Bestanden() ? Filled(TaskTexts::kFallNummer, {std::to_string(fall + 1)})
                                                       : FallTitel(fall, aufgabe.Faelle[fall]);
        out << datei << ": " << Cp1252ToVisibleUtf8(titel) << ": " << Cp1252ToVisibleUtf8(Befund(ergebnis)) << '\n';
    }
    out << datei << ": " << Cp1252ToVisibleUtf8(Zusammenfassung(abgabe.Ergebnisse)) << '\n';
}

// A failure of reading the task or writing the report ends the check.
bool Succeeds(const std::function<void()>& step, std::ostream& err)
{
    const std::optional<std::string> failure = FailureOf(step);
    if (failure)
        err << "kelvaro-run: " << *failure << '\n';
    return !failure;
}

} // namespace

int CheckHandIns(const TRunnerOptions& options, std::ostream& out, std::ostream& err)
{
    const auto checkReportPath = [&] { BerichtZielPruefen(*options.ReportPath, *options.Task, options.HandIns); };
    if (options.ReportPath && !Succeeds(checkReportPath, err))
        return 2;
    TAufgabe aufgabe;
    if (!Succeeds([&] { aufgabe = AufgabeLesen(*options.Task, options.Seed); }, err))
        return 2;
    std::vector<TAbgabe> abgaben;
    int code = 0;
    for (const std::string& datei : options.HandIns) {
        abgaben.push_back(AbgabePruefen(datei, aufgabe));
        if (!options.Json)
            PrintHandIn(aufgabe, abgaben.back(), out);
        if (abgaben.back().Ladefehler)
            code = 1;
    }
    if (options.Json)
        out << BerichtJson(aufgabe, abgaben);
    out.flush();
    const auto writeReport = [&] { CsvSpeichern(*options.ReportPath, BerichtTabelle(aufgabe, abgaben)); };
    if (options.ReportPath && !Succeeds(writeReport, err))
        return 1;
    return code;
}
