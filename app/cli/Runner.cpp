#include "Runner.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/PrgCheck.h"
#include "base/Cp1252.h"
#include "model/Editing.h"
#include "base/KelvaroError.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"
#include "task/Csv.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

// Lines are gathered in one buffer that goes out in large blocks: a
// 16001-row protocol is 96006 fields, too many for a stream insert each.
class TLinePrinter {
public:
    explicit TLinePrinter(std::ostream& out) : out_(out), buffer_(kBlock, '\0') {}
    TLinePrinter(const TLinePrinter&) = delete;
    TLinePrinter& operator=(const TLinePrinter&) = delete;
    ~TLinePrinter() { Flush(); }

    // The fields of a line are tab-separated, in UTF-8; a tab or line
    // break of a field's own shows as "\x09" and adds no field or line.
    void Field(std::string_view text)
    {
        char* out = Room(1 + kVisibleUtf8BytesPerCp1252Byte * text.size());
        if (!lineStart_)
            *out++ = '\t';
        lineStart_ = false;
        used_ = static_cast<std::size_t>(WriteCp1252AsVisibleUtf8(out, text) - buffer_.data());
    }
    void EndLine()
    {
        *Room(1) = '\n';
        ++used_;
        lineStart_ = true;
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;

    // Where `bytes` more bytes can be written.
    char* Room(std::size_t bytes)
    {
        if (used_ + bytes > buffer_.size()) {
            Flush();
            if (bytes > buffer_.size())
                buffer_.resize(bytes);
        }
        return buffer_.data() + used_;
    }
    void Flush()
    {
        out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

    std::ostream& out_;
    std::string buffer_;
    std::size_t used_ = 0;
    bool lineStart_ = true;
};

} // namespace

std::optional<std::string> FailureOf(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const KelvaroError& error) {
        return Cp1252ToVisibleUtf8(ErrorBoxText(error.Message()));
    }
}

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
    TLinePrinter printer(out);
    for (const std::string& caption : protokoll.Captions())
        printer.Field(caption);
    printer.EndLine();
    for (const TAblaufRow& row : protokoll.Rows()) {
        for (const TSharedText& field : row.All())
            printer.Field(field.View());
        printer.EndLine();
    }
}

void PrintCheck(const std::vector<int32_t>& unknownAt, std::ostream& out)
{
    for (const std::string& notice : PrgCheckNotices(unknownAt))
        out << Cp1252ToVisibleUtf8(notice) << '\n';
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
        ablauf.Start(SettingsOf(options));
        ablauf.RunToEnd();
    });
    if (ran && options.csv)
        out << CsvText(ProtokollTabelle(protokoll));
    else if (ran)
        PrintProtocol(protokoll, out);
    // After an error the error's line below is the reason.
    if (ran && !failure && options.reason) {
        out.flush();
        err << Cp1252ToVisibleUtf8(AblaufStatus(ablauf)) << '\n';
    }
    if (!failure && options.savePath)
        failure = FailureOf([&] { SaveProgram(table, *options.savePath); });
    if (!failure)
        return 0;
    out.flush();
    err << *failure << '\n';
    return 1;
}
