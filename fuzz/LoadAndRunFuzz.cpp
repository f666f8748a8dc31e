// Arbitrary bytes as a program file: loaded into a labelled table, checked,
// run with the limiter and all three watch slots on, saved and loaded again.
// Only the program's own errors are expected; anything else is a finding.
#include "FuzzFiles.h"

#include "interpreter/Ablauf.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "base/KelvaroError.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"

#include <cstdint>
#include <cstdio>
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
void CheckRoundTrip(const TPrgTable& table, const std::string& savedPath)
{
    for (const std::string& text : table.ColumnTexts(1))
        if (text.starts_with('\x1A'))
            return;
    SaveProgram(table, savedPath);
    TPrgTable again;
    LabelAddresses(again);
    LoadProgram(again, savedPath);
    if (again.ColumnTexts(1) != table.ColumnTexts(1) || again.ColumnTexts(0) != table.ColumnTexts(0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TFuzzFiles files("fuzz");
    WriteFuzzFile(files.input, {reinterpret_cast<const char*>(data), size});

    TPrgTable table;
    LabelAddresses(table);
    try {
        LoadProgram(table, files.input);
        CheckRoundTrip(table, files.saved);
        PrgCheck(table);
        TAblaufProtokoll protokoll;
        AblaufStarten(table, FuzzSettings(), protokoll);
    } catch (const KelvaroError&) {
        // The program's own failures end an input like an error box.
    }
    return 0;
}
