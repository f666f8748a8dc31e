// Arbitrary bytes as a program file at a workplace, as kelvaro-run takes
// it: loaded, saved and loaded again at a second workplace, checked, run
// with the limiter and all three watch slots on, and stepped with the
// phases of each step beside it. Only the program's own errors are
// expected; anything else is a finding.
#include "ErrorOf.h"
#include "FuzzFiles.h"

#include "base/KelvaroError.h"
#include "interpreter/Phasen.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"
#include "workplace/Arbeitsplatz.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

TAblaufSettings FuzzSettings()
{
    TAblaufSettings settings;
    settings.Begrenzer = true;
    settings.Grenze = 1000;
    settings.Speicher = {TSpeicherSlot{true, 901}, TSpeicherSlot{true, 903}, TSpeicherSlot{true, 950}};
    return settings;
}

// A loaded table saved and loaded again gives the same contents: loading
// leaves no CR or LF in a cell. A cell can begin with Ctrl-Z (after a
// dropped CR), and the saved file ends there; such tables are left out.
void CheckRoundTrip(TArbeitsplatz& platz, const std::string& savedPath)
{
    for (const std::string& text : platz.Table().ColumnTexts(kContentColumn))
        if (text.starts_with('\x1A'))
            return;
    platz.Save(savedPath);
    TArbeitsplatz again;
    again.Load(savedPath, TLoadSource::AnyFile);
    const TPrgTable& table = platz.Table();
    if (again.Table().ColumnTexts(kContentColumn) != table.ColumnTexts(kContentColumn)
        || again.Table().ColumnTexts(kLabelColumn) != table.ColumnTexts(kLabelColumn))
        std::abort();
}

// Each step's phases raise the error the step raises, and otherwise end
// where it ends: AC, BZ and the cell the Schreiben phase names.
void CheckPhases(const std::string& programPath)
{
    TArbeitsplatz platz;
    platz.Load(programPath, TLoadSource::AnyFile);
    const TAblaufSettings settings = FuzzSettings();
    platz.SingleStep(settings);
    while (platz.Ablauf().IsRunning()) {
        std::vector<TPhase> phases;
        const TAblauf& ablauf = platz.Ablauf();
        const auto phaseError = ErrorOf([&] { SchrittPhasen(platz.Table(), ablauf.AC(), ablauf.BZ(), phases); });
        const auto stepError = ErrorOf([&] { platz.SingleStep(settings); });
        if (phaseError != stepError || phases.empty())
            std::abort();
        if (stepError)
            return;
        const TPhase& last = phases.back();
        if (last.AC != ablauf.AC() || last.BZ != ablauf.BZ())
            std::abort();
        for (const TPhase& phase : phases)
            if (phase.GeschriebeneZelle
                && platz.Table().GetCell(kContentColumn, RowOfAddress(*phase.GeschriebeneZelle)) != phase.GeschriebenerText)
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TFuzzFiles files("fuzz");
    WriteFuzzFile(files.Input, {reinterpret_cast<const char*>(data), size});

    TArbeitsplatz platz;
    try {
        platz.Load(files.Input, TLoadSource::AnyFile);
        CheckRoundTrip(platz, files.Saved);
        platz.PrgCheck();
        platz.Run(FuzzSettings());
    } catch (const KelvaroError&) {
        // The program's own failures end an input like an error box.
    }
    try {
        CheckPhases(files.Input);
    } catch (const KelvaroError&) {
        // The program's own failures end an input like an error box.
    }
    return 0;
}
