#include "Runner.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/PrgCheck.h"
#include "model/Cp1252.h"
#include "model/Editing.h"
#include "model/KelvaroError.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

const std::string& TextOf(const std::string& caption) { return caption; }
const std::string& TextOf(const TSharedText& field) { return field.Str(); }

template <typename Texts>
void PrintLine(const Texts& fields, std::ostream& out)
{
    const char* separator = "";
    for (const auto& field : fields) {
        out << separator << Cp1252ToUtf8(TextOf(field));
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
    for (const TAblaufRow& row : protokoll.Rows())
        PrintLine(row.All(), out);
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
    bool ran = false;
    LabelAddresses(table);
    std::optional<std::string> failure = FailureOf([&] {
        LoadProgram(table, options.program);
        if (options.check) {
            PrintCheck(PrgCheck(table), out);
            return;
        }
        ran = true;
        AblaufStarten(table, SettingsOf(options), protokoll);
    });
    if (ran)
        PrintProtocol(protokoll, out);
    if (!failure && options.savePath)
        failure = FailureOf([&] { SaveProgram(table, *options.savePath); });
    if (!failure)
        return 0;
    out.flush();
    err << *failure << '\n';
    return 1;
}
