// Arbitrary bytes as a program file at a workplace, as kelvaro-run takes
// it: loaded, saved and loaded again at a second workplace, checked, run
// with the limiter and all three watch slots on. Only the program's own
// errors are expected; anything else is a finding.
#include "FuzzFiles.h"

#include "base/KelvaroError.h"
#include "model/PrgTable.h"
#include "workplace/Arbeitsplatz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    return 0;
}
