#include "Runner.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Conversion.h"
#include "interpreter/PrgCheck.h"
#include "model/Cp1252.h"
#include "model/Editing.h"
#include "model/KelvaroError.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"

#include <functional>
#include <ostream>

namespace {

template <typename Texts>
void PrintLine(const Texts& fields, std::ostream& out)
{
    const char* separator = "";
    for (const std::string& field : fields) {
        out << separator << Cp1252ToUtf8(field);
        separator = "\t";
    }
    out << '\n';
}

// Like the application frame, the runner is where errors end: this step
// stops, its message goes to err, and the caller stops too.
bool Succeeds(const std::function<void()>& step, std::ostream& err)
{
    try {
        step();
        return true;
    } catch (const KelvaroError& error) {
        err << Cp1252ToUtf8(ErrorBoxText(error.what())) << '\n';
        return false;
    }
}

} // namespace

TAblaufSettings SettingsOf(const TRunnerOptions& options)
{
    TAblaufSettings settings;
    settings.Begrenzer = options.limit.has_value();
    settings.Grenze = options.limit.value_or(settings.Grenze);
    for (std::size_t slot = 0; slot < options.watches.size(); ++slot)
        settings.Speicher[slot] = TSpeicherSlot{true, options.watches[slot]};
    return settings;
}

void PrintProtocol(const TAblaufProtokoll& protokoll, std::ostream& out)
{
    PrintLine(protokoll.Captions(), out);
    for (const TAblaufRow& row : protokoll.Rows()) {
        std::vector<std::string> fields;
        for (int column = 0; column < TAblaufProtokoll::kColumnCount; ++column)
            fields.push_back(TAblaufProtokoll::Field(row, column));
        PrintLine(fields, out);
    }
}

void PrintCheck(const std::vector<int32_t>& unknownAt, std::ostream& out)
{
    for (int32_t address : unknownAt)
        out << "Unbekannter Befehl in HS " << WordToText(address) << '\n';
    if (unknownAt.empty())
        out << "keine unbekannten Befehle\n";
}

int RunProgramFile(const TRunnerOptions& options, std::ostream& out, std::ostream& err)
{
    TPrgTable table;
    LabelAddresses(table);
    if (!Succeeds([&] { LoadProgram(table, options.program); }, err))
        return 1;
    if (options.check) {
        PrintCheck(PrgCheck(table), out);
    } else {
        TAblaufProtokoll protokoll;
        bool ran = Succeeds([&] { AblaufStarten(table, SettingsOf(options), protokoll); }, err);
        PrintProtocol(protokoll, out);
        if (!ran)
            return 1;
    }
    if (options.savePath && !Succeeds([&] { SaveProgram(table, *options.savePath); }, err))
        return 1;
    return 0;
}
