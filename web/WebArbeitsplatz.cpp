/*
 * Puts a workplace behind calls that take and give plain numbers and UTF-8 text, while the
 * workplace itself works in Cp1252. Operations run through Perform, which turns an exception into
 * the text of an error box; most plain reads go straight to the workplace. Files pass through one
 * folder: WriteFile puts a chosen file there, and Load or OpenAufgabe then reads it by the same
 * name. What an operation changed gathers as bits until TakeChanges fetches them. SetSettings
 * stores the settings that later runs and steps are given.
 */
#include "WebArbeitsplatz.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/table/Address.h"
#include "model/files/ProgramFile.h"
#include "task/Pruefung.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

// Beside the chosen files: what the table is saved into to be kept.
const std::string kKeepFile = "behalten.asm.kelvaro";

// A file that cannot be opened reads as an empty string, without an exception.
std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// No value means that the text is no number; the callers choose what happens then.
std::optional<int32_t> SpinNumber(const std::string& text)
{
    return TryTextToWord(Utf8ToCp1252(text));
}

} // namespace

TWebArbeitsplatz::TWebArbeitsplatz(std::filesystem::path folder) : folder_(std::move(folder))
{
    // Comes before any file is written. An existing folder is fine; a failure throws out of the
    // constructor.
    std::filesystem::create_directories(folder_);
    // The listener keeps this pointer, so the object has to stay at its address for as long as the
    // workplace can call it.
    arbeitsplatz_.Listen([this](TParts parts) {
        // FileName has to remain the last part, as a part behind it would not be reported. Parts 0
        // and 2 together add the bits 1 and 4, so changes_ becomes 5 if it was 0.
        for (uint32_t part = 0; part <= uint32_t(TPart::FileName); ++part)
            if (parts.Contains(TPart(part)))
                changes_ |= 1u << part;
    });
}

uint32_t TWebArbeitsplatz::TakeChanges()
{
    // Reads and clears in one go: a second call with no change in between gives 0, so there can be
    // only one reader.
    return std::exchange(changes_, 0u);
}

// Files are stored under the Cp1252 form of their names, which FileName turns back. Every method
// that takes a file name comes through here, so the same name leads to the same file.
std::string TWebArbeitsplatz::PathOf(const std::string& name) const
{
    // Only the name: a chosen file never names a folder of ours.
    return (folder_ / std::filesystem::path(Utf8ToCp1252(name)).filename()).string();
}

// An empty result means success. The operation runs before Perform returns, so the callers'
// lambdas may capture their parameters by reference. Text is converted inside those lambdas so
// that a failure there is caught too.
std::string TWebArbeitsplatz::Perform(const std::function<void()>& operation)
{
    try {
        operation();
        return {};
    } catch (const std::exception& error) {
        const std::string message = FailureMessage(error);
        // The workplace gets the bare message in Cp1252; only the page's copy is made into box
        // text and UTF-8.
        arbeitsplatz_.OperationFailed(message);
        return Cp1252ToUtf8(ErrorBoxText(message));
    }
}

int32_t TWebArbeitsplatz::RowCount() const
{
    return arbeitsplatz_.Table().RowCount();
}

int32_t TWebArbeitsplatz::CurrentRow() const
{
    return arbeitsplatz_.Table().CurrentRow();
}

std::string TWebArbeitsplatz::GetCell(int32_t column, int32_t row) const
{
    return Cp1252ToUtf8(arbeitsplatz_.Table().GetCell(column, row));
}

bool TWebArbeitsplatz::IsHaltepunkt(int32_t row) const
{
    // Haltepunkte are looked up by address, not by row.
    return arbeitsplatz_.Haltepunkte().Contains(AddressOfRow(row));
}

int32_t TWebArbeitsplatz::NextBefehlRow() const
{
    return arbeitsplatz_.NextBefehlRow();
}

int32_t TWebArbeitsplatz::WrittenRow() const
{
    return arbeitsplatz_.WrittenRow();
}

int32_t TWebArbeitsplatz::BefehlRowOfStep(int32_t protokollRow) const
{
    return arbeitsplatz_.BefehlRowOfStep(protokollRow);
}

std::string TWebArbeitsplatz::StatusText() const
{
    return Cp1252ToUtf8(arbeitsplatz_.StatusText(TStatusForm::Fenster));
}

std::string TWebArbeitsplatz::FileName() const
{
    // The workplace holds the full path in the folder; the page sees only the last part.
    return Cp1252ToUtf8(std::filesystem::path(arbeitsplatz_.FileName()).filename().string());
}

bool TWebArbeitsplatz::IsRunning() const
{
    return arbeitsplatz_.Ablauf().IsRunning();
}

int32_t TWebArbeitsplatz::ProtokollRows() const
{
    return int32_t(arbeitsplatz_.Protokoll().Rows().size());
}

std::string TWebArbeitsplatz::ProtokollCaption(int32_t column) const
{
    // A column out of range throws, a negative one too, since it becomes a huge index. This does
    // not pass through Perform, so the exception reaches the caller.
    return Cp1252ToUtf8(arbeitsplatz_.Protokoll().Captions().at(std::size_t(column)));
}

std::string TWebArbeitsplatz::ProtokollRow(int32_t row) const
{
    const TAblaufRow::TFields& fields = arbeitsplatz_.Protokoll().Rows().at(std::size_t(row)).All();
    std::string line;
    // Tabs stand between fields only, and an empty field keeps its place: three fields always give
    // two tabs.
    for (std::size_t column = 0; column < fields.size(); ++column) {
        if (column > 0)
            line += '\t';
        AppendCp1252AsUtf8(line, fields[column].View());
    }
    return line;
}

std::string TWebArbeitsplatz::TypeIntoCell(int32_t row, const std::string& text)
{
    return Perform([&] { arbeitsplatz_.TypeIntoCell(row, Utf8ToCp1252(text)); });
}

std::string TWebArbeitsplatz::ChooseRow(int32_t row)
{
    return Perform([&] { arbeitsplatz_.ChooseRow(row); });
}

std::string TWebArbeitsplatz::KeyOrClickInTable()
{
    return Perform([&] { arbeitsplatz_.KeyOrClickInTable(); });
}

std::string TWebArbeitsplatz::Paste(const std::string& text)
{
    return Perform([&] { arbeitsplatz_.Paste(Utf8ToCp1252(text)); });
}

std::string TWebArbeitsplatz::NewProgram()
{
    return Perform([&] { arbeitsplatz_.NewProgram(); });
}

std::string TWebArbeitsplatz::InsertTwoRows()
{
    return Perform([&] { arbeitsplatz_.InsertTwoRows(); });
}

std::string TWebArbeitsplatz::DeleteTwoRows()
{
    return Perform([&] { arbeitsplatz_.DeleteTwoRows(); });
}

std::string TWebArbeitsplatz::PrgCheck(std::string& error)
{
    std::string notices;
    // Each notice ends with a line break, the last one too. If the check throws, no notice has
    // been added yet and the result is empty.
    error = Perform([&] {
        for (const std::string& notice : arbeitsplatz_.PrgCheck())
            notices += Cp1252ToUtf8(notice) + '\n';
    });
    return notices;
}

void TWebArbeitsplatz::WriteFile(const std::string& name, const std::string& bytes)
{
    // The stream is a temporary and closes at the end of the statement, so a Load right after it
    // finds the file written out.
    std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string TWebArbeitsplatz::Load(const std::string& name)
{
    return Perform([&] { arbeitsplatz_.Load(PathOf(name), TLoadSource::NoSpecialFile); });
}

std::string TWebArbeitsplatz::Save(const std::string& name, std::string& error)
{
    const std::string path = PathOf(name);
    error = Perform([&] { arbeitsplatz_.Save(path); });
    // Reads the file back only after a success; otherwise an earlier file of the same name could
    // be handed out as the new one.
    return error.empty() ? ReadWhole(path) : std::string();
}

std::string TWebArbeitsplatz::ProgramBytes() const
{
    const std::string path = (folder_ / kKeepFile).string();
    // Writes the table directly rather than through the workplace's Save, so keeping a copy does
    // not count as the user's saving. A failure throws to the caller, as Perform is not used here.
    SaveProgram(arbeitsplatz_.Table(), path);
    return ReadWhole(path);
}

void TWebArbeitsplatz::SetSettings(bool begrenzer, const std::string& grenze, uint32_t speicherOn,
                                   const std::string& speicher1, const std::string& speicher2,
                                   const std::string& speicher3)
{
    settings_.Begrenzer = begrenzer;
    // 50 stands in only for a text that is no number; it is no lower bound, so "7" gives 7.
    settings_.Grenze = SpinValue(grenze, 50);
    // One pointer for each slot: kSpeicherSlots must not exceed the three given here.
    const std::string* adressen[] = {&speicher1, &speicher2, &speicher3};
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot) {
        // Bit 0 belongs to the first slot: a speicherOn of 5 lists the first and third but not the
        // second. The address is stored for an unlisted slot as well.
        settings_.Speicher[slot].Aufgelistet = (speicherOn >> slot) & 1u;
        settings_.Speicher[slot].Adresse = SpinValue(*adressen[slot], 901);
    }
}

std::string TWebArbeitsplatz::Run()
{
    return Perform([&] { arbeitsplatz_.Run(settings_); });
}

std::string TWebArbeitsplatz::Continue()
{
    return Perform([&] { arbeitsplatz_.Continue(settings_); });
}

std::string TWebArbeitsplatz::SingleStep()
{
    return Perform([&] { arbeitsplatz_.SingleStep(settings_); });
}

std::string TWebArbeitsplatz::StepBack()
{
    return Perform([&] { arbeitsplatz_.StepBack(); });
}

std::string TWebArbeitsplatz::StepBackTo(int32_t protokollRow)
{
    return Perform([&] { arbeitsplatz_.StepBackTo(protokollRow); });
}

std::string TWebArbeitsplatz::ToggleHaltepunkt(int32_t row)
{
    return Perform([&] { arbeitsplatz_.ToggleHaltepunkt(row); });
}

std::string TWebArbeitsplatz::ClearHaltepunkte()
{
    return Perform([&] { arbeitsplatz_.ClearHaltepunkte(); });
}

std::string TWebArbeitsplatz::StartVorfuehrung()
{
    return Perform([&] { arbeitsplatz_.StartVorfuehrung(settings_); });
}

std::string TWebArbeitsplatz::StepVorfuehrung()
{
    // Whether it plays on, the page asks IsVorfuehrungPlaying.
    return Perform([&] { arbeitsplatz_.StepVorfuehrung(); });
}

std::string TWebArbeitsplatz::StopVorfuehrung()
{
    return Perform([&] { arbeitsplatz_.StopVorfuehrung(); });
}

bool TWebArbeitsplatz::IsVorfuehrungPlaying() const
{
    return arbeitsplatz_.IsVorfuehrungPlaying();
}

std::string TWebArbeitsplatz::OpenAufgabe(const std::string& name)
{
    return Perform([&] { arbeitsplatz_.OpenAufgabe(PathOf(name)); });
}

std::string TWebArbeitsplatz::CheckAgainstAufgabe()
{
    return Perform([&] { arbeitsplatz_.CheckAgainstAufgabe(); });
}

bool TWebArbeitsplatz::IsAufgabeOpen() const
{
    return arbeitsplatz_.Pruefung().Offen();
}

std::string TWebArbeitsplatz::AufgabeTitel() const
{
    // The Aufgabe is asked for only while one is open; otherwise the page gets an empty text.
    return IsAufgabeOpen() ? Cp1252ToUtf8(arbeitsplatz_.Pruefung().Aufgabe().Titel) : std::string();
}

std::string TWebArbeitsplatz::AufgabeText() const
{
    return IsAufgabeOpen() ? Cp1252ToUtf8(arbeitsplatz_.Pruefung().Aufgabe().Text) : std::string();
}

std::string TWebArbeitsplatz::AufgabeErgebnis() const
{
    const TAufgabenPruefung& pruefung = arbeitsplatz_.Pruefung();
    // Empty both when no Aufgabe is open and when there are no results for it yet.
    if (!pruefung.Offen() || pruefung.Ergebnisse().empty())
        return {};
    std::string lines;
    const auto& ergebnisse = pruefung.Ergebnisse();
    // Results and cases belong together by index. A passed one gets an empty TFall, so its title
    // has no cells to name.
    for (std::size_t index = 0; index < ergebnisse.size(); ++index) {
        // As in the window, only a failed case names the cells it set.
        const TFall& fall = ergebnisse[index].Bestanden() ? TFall{} : pruefung.Aufgabe().Faelle.at(index);
        lines += Cp1252ToUtf8(FallTitel(index, fall)) + '\t' + Cp1252ToUtf8(Befund(ergebnisse[index])) + '\n';
    }
    // The summary is the last line and has no line break: two results give three lines.
    return lines + Cp1252ToUtf8(Zusammenfassung(ergebnisse));
}

int32_t SpinValue(const std::string& text, int32_t minimum)
{
    // The minimum replaces an unreadable text but does not bound a number below it.
    return SpinNumber(text).value_or(minimum);
}

std::string ClampedSpinText(const std::string& text, int32_t minimum, int32_t maximum)
{
    const std::optional<int32_t> number = SpinNumber(text);
    // With bounds 1 and 999, "2000" becomes "999", while "abc" comes back as it was. The minimum
    // must not exceed the maximum.
    return number ? WordToText(std::clamp(*number, minimum, maximum)) : text;
}

std::string SteppedSpinText(const std::string& text, int32_t minimum, int32_t maximum, int32_t by)
{
    // Added in 64 bits because the largest 32-bit number plus 1 would overflow; after the clamp
    // the sum fits again. A text that is no number steps from the minimum: "abc" with minimum 50
    // and a step of 1 gives "51".
    const int64_t stepped = int64_t{SpinValue(text, minimum)} + by;
    return WordToText(int32_t(std::clamp<int64_t>(stepped, minimum, maximum)));
}
