#include "HandInCheck.h"

#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/FileErrors.h"
#include "task/Bericht.h"

#include <fstream>
#include <ostream>

namespace {

void PrintHandIn(const TAbgabe& abgabe, std::ostream& out)
{
    if (abgabe.ladefehler) {
        out << abgabe.datei << ": nicht geladen: " << Cp1252ToUtf8(*abgabe.ladefehler) << '\n';
        return;
    }
    for (std::size_t fall = 0; fall < abgabe.ergebnisse.size(); ++fall)
        out << abgabe.datei << ": Fall " << fall + 1 << ": " << Cp1252ToUtf8(Befund(abgabe.ergebnisse[fall])) << '\n';
    out << abgabe.datei << ": " << Cp1252ToUtf8(Zusammenfassung(abgabe.ergebnisse)) << '\n';
}

bool WriteReport(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return file && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

} // namespace

int CheckHandIns(const TRunnerOptions& options, std::ostream& out, std::ostream& err)
{
    TAufgabe aufgabe;
    try {
        aufgabe = AufgabeLesen(*options.task);
    } catch (const KelvaroError& error) {
        err << "kelvaro-run: " << Cp1252ToUtf8(ErrorBoxText(error.what())) << '\n';
        return 2;
    }
    std::vector<TAbgabe> abgaben;
    int code = 0;
    for (const std::string& datei : options.handIns) {
        abgaben.push_back(AbgabePruefen(datei, aufgabe));
        PrintHandIn(abgaben.back(), out);
        if (abgaben.back().ladefehler)
            code = 1;
    }
    if (options.reportPath && !WriteReport(*options.reportPath, CsvText(BerichtTabelle(aufgabe, abgaben)))) {
        out.flush();
        err << "kelvaro-run: " << Cp1252ToUtf8(ErrorBoxText(FileErrors::CannotCreateMessage(*options.reportPath))) << '\n';
        return 1;
    }
    return code;
}
