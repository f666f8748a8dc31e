#include "Runner.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "base/VisibleText.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Phasen.h"
#include "interpreter/PhasenTexte.h"
#include "task/Csv.h"
#include "workplace/Arbeitsplatz.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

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
    // A field of UTF-8 text, its control characters shown in the same way.
    void Utf8Field(std::string_view utf8)
    {
        const std::string visible = VisibleUtf8(utf8);
        char* out = Room(1 + visible.size());
        if (!lineStart_)
            *out++ = '\t';
        lineStart_ = false;
        used_ = static_cast<std::size_t>(std::copy(visible.begin(), visible.end(), out) - buffer_.data());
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

void PrintPhasen(const std::string& schritt, const std::vector<TPhase>& phases, TLinePrinter& printer)
{
    for (const TPhase& phase : phases) {
        printer.Utf8Field(schritt);
        printer.Utf8Field(PhasenName(phase.Art));
        printer.Utf8Field(phase.Satz);
        printer.EndLine();
    }
}

// Steps the run at the workplace, each step's phases printed before the
// step is taken. A phase that fails is printed naming its error; then the
// step raises the error as the run does, and the lines so far go out.
void RunPhasen(TArbeitsplatz& platz, const TAblaufSettings& settings, std::ostream& out)
{
    TLinePrinter printer(out);
    for (std::string_view caption : {PhasenTexte::kSpalteSchritt, PhasenTexte::kSpaltePhase, PhasenTexte::kSpalteVorgang})
        printer.Utf8Field(caption);
    printer.EndLine();
    // The first single step starts the run.
    platz.SingleStep(settings);
    std::vector<TPhase> phases;
    while (platz.Ablauf().IsRunning()) {
        const TAblauf& ablauf = platz.Ablauf();
        phases.clear();
        try {
            SchrittPhasen(platz.Table(), ablauf.AC(), ablauf.BZ(), phases);
        } catch (const KelvaroError& error) {
            PhaseFehlgeschlagen(phases.back(), error.Message());
        }
        PrintPhasen(WordToText(ablauf.Schritte() + 1), phases, printer);
        platz.SingleStep(settings);
    }
}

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
    settings.Begrenzer = options.Limit.has_value();
    settings.Grenze = options.Limit.value_or(settings.Grenze);
    for (std::size_t slot = 0; slot < options.Watches.size(); ++slot)
        settings.Speicher[slot] = TSpeicherSlot{true, options.Watches[slot]};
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

void PrintCheck(const std::vector<std::string>& notices, std::ostream& out)
{
    for (const std::string& notice : notices)
        out << Cp1252ToVisibleUtf8(notice) << '\n';
}

int RunProgramFile(const TRunnerOptions& options, std::ostream& out, std::ostream& err)
{
    // The pupil's workplace as the window starts it, without breakpoints:
    // a run goes to its end. Nothing is undone here, so nothing is kept for it.
    TArbeitsplatz platz(0);
    bool ran = false;
    std::optional<std::string> failure = FailureOf([&] {
        // What the shell hands over is read as it comes, a pipe too.
        platz.Load(options.Program, TLoadSource::AnyFile);
        if (options.Check) {
            PrintCheck(platz.PrgCheck(), out);
            return;
        }
        ran = true;
        if (options.Phasen)
            return RunPhasen(platz, SettingsOf(options), out);
        platz.Run(SettingsOf(options));
    });
    if (ran && options.Csv)
        out << CsvText(ProtokollTabelle(platz.Protokoll(), TColumnChoice::All));
    else if (ran && !options.Phasen)
        PrintProtocol(platz.Protokoll(), out);
    // After an error the error's line below is the reason.
    if (ran && !failure && options.Reason) {
        out.flush();
        err << Cp1252ToVisibleUtf8(platz.StatusText()) << '\n';
    }
    if (!failure && options.SavePath)
        failure = FailureOf([&] { platz.Save(*options.SavePath); });
    if (!failure)
        return 0;
    out.flush();
    err << *failure << '\n';
    return 1;
}
