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
void PrintHandIn(const TAbgabe& abgabe, std::ostream& out)
{
    const std::string datei = VisibleUtf8(abgabe.Datei);
    if (abgabe.Ladefehler) {
        out << datei << ": " << Cp1252ToVisibleUtf8(Filled(TaskTexts::kNichtGeladen, {*abgabe.Ladefehler})) << '\n';
        return;
    }
    for (std::size_t fall = 0; fall < abgabe.Ergebnisse.size(); ++fall)
        out << datei << ": " << Cp1252ToVisibleUtf8(Filled(TaskTexts::kFallNummer, {std::to_string(fall + 1)})) << ": "
            << Cp1252ToVisibleUtf8(Befund(abgabe.Ergebnisse[fall])) << '\n';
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
    if (!Succeeds([&] { aufgabe = AufgabeLesen(*options.Task); }, err))
        return 2;
    std::vector<TAbgabe> abgaben;
    int code = 0;
    for (const std::string& datei : options.HandIns) {
        abgaben.push_back(AbgabePruefen(datei, aufgabe));
        PrintHandIn(abgaben.back(), out);
        if (abgaben.back().Ladefehler)
            code = 1;
    }
    out.flush();
    const auto writeReport = [&] { CsvSpeichern(*options.ReportPath, BerichtTabelle(aufgabe, abgaben)); };
    if (options.ReportPath && !Succeeds(writeReport, err))
        return 1;
    return code;
}
