// The browser page's face of the workplace on arbitrary bytes: the first
// line is a file's name and the text of every spin field, the rest the
// file's bytes. The file is loaded as a program and opened as a task, run
// with the spin fields' settings, checked and saved. Every text the page
// gets is UTF-8, a spin field's clamped or stepped text is in its range,
// and a save gives the bytes that the table kept between visits gives.
#include "ErrorOf.h"
#include "base/Conversion.h"
#include "base/VisibleText.h"
#include "web/WebArbeitsplatz.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void RequireUtf8(const std::string& text)
{
    Require(ValidUtf8(text) == text);
}

void RequireInRange(const std::string& text, int32_t minimum, int32_t maximum)
{
    const std::optional<int32_t> number = TryTextToWord(text);
    Require(number && *number >= minimum && *number <= maximum);
}

void CheckSpinTexts(const std::string& text)
{
    const std::string clamped = ClampedSpinText(text, 901, 999);
    if (clamped != text)
        RequireInRange(clamped, 901, 999);
    RequireInRange(SteppedSpinText(text, 50, 1000, 1), 50, 1000);
    RequireInRange(SteppedSpinText(text, 901, 999, -1), 901, 999);
}

void CheckSession(TWebArbeitsplatz& arbeitsplatz, const std::string& name)
{
    RequireUtf8(arbeitsplatz.Load(name));
    arbeitsplatz.SetSettings(true, name, 7, name, name, name);
    RequireUtf8(arbeitsplatz.Run());
    RequireUtf8(arbeitsplatz.StatusText());
    for (int32_t column = 0; column < 2; ++column)
        for (int32_t row = 0; row < arbeitsplatz.RowCount() && row < 64; ++row)
            RequireUtf8(arbeitsplatz.GetCell(column, row));
    const int32_t rows = arbeitsplatz.ProtokollRows();
    for (int32_t row = rows > 8 ? rows - 8 : 0; row < rows; ++row)
        RequireUtf8(arbeitsplatz.ProtokollRow(row));
    std::string error;
    const std::string saved = arbeitsplatz.Save("gespeichert.asm", error);
    RequireUtf8(error);
    Require(!error.empty() || saved == arbeitsplatz.ProgramBytes());
    RequireUtf8(arbeitsplatz.OpenAufgabe(name));
    RequireUtf8(arbeitsplatz.CheckAgainstAufgabe());
    RequireUtf8(arbeitsplatz.AufgabeTitel());
    RequireUtf8(arbeitsplatz.AufgabeErgebnis());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string name = input.substr(0, newline);
    const std::string bytes = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    CheckSpinTexts(name);
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvaro-web-fuzz";
    TWebArbeitsplatz arbeitsplatz(folder);
    arbeitsplatz.WriteFile(name, bytes);
    CheckSession(arbeitsplatz, name);
    return 0;
}
