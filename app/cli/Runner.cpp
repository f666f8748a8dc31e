#include "Runner.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/PrgCheck.h"
#include "base/Cp1252.h"
#include "model/Editing.h"
#include "base/KelvaroError.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"

#include <functional>
#include <optional>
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

// Like the application frame, the runner is where errors end: the message
// of the error that stopped the step, as the error box shows it.
std::optional<std::string> FailureOf(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const KelvaroError& error) {
        return Cp1252ToUtf8(ErrorBoxText(error.what()));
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
    for (const std::string& notice : PrgCheckNotices(unknownAt))
        out << notice << '\n';
}

int RunProgramFile(const TRunnerOptions& options, std::ostream& out, std::ostream& err)
{
    TPrgTable table;
    TAblaufProtokoll protokoll;
    TAblauf ablauf(table, protokoll);
    bool ran = false;
    LabelAddresses(table);
    std::optional<std::string> failure = FailureOf([&] {
        LoadProgram(table, options.program);
        if (options.check) {
            PrintCheck(PrgCheck(table), out);
            return;
        }
        ran = true;
        ablauf.Starten(SettingsOf(options));
        ablauf.BisEnde();
    });
    if (ran)
        PrintProtocol(protokoll, out);
    // After an error the error's line below is the reason.
    if (ran && !failure && options.reason) {
        out.flush();
        err << Cp1252ToUtf8(AblaufStatus(ablauf)) << '\n';
    }
    if (!failure && options.savePath)
        failure = FailureOf([&] { SaveProgram(table, *options.savePath); });
    if (!failure)
        return 0;
    out.flush();
    err << *failure << '\n';
    return 1;
}
