#pragma once

#include "workplace/Arbeitsplatz.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The page's face of the workplace: what its script calls. Texts go in and
// out as UTF-8, the workplace's as Windows-1252. Files live in the
// module's memory file system: the page writes a chosen file's bytes
// there, and a save is read back from there for the download. Each
// operation returns the error box's text, empty when it succeeded: this is
// the one place that catches an operation's failure, as the window's
// Ausfuehren is.
class TWebArbeitsplatz {
public:
    // The files stand in `folder`, the module's working folder's "dateien"
    // in the page.
    explicit TWebArbeitsplatz(std::filesystem::path folder = "dateien");

    // The parts changed since the last call, as TPart bits.
    uint32_t TakeChanges();

    int32_t RowCount() const;
    int32_t CurrentRow() const;
    std::string GetCell(int32_t column, int32_t row) const;
    bool IsHaltepunkt(int32_t row) const;
    int32_t NextBefehlRow() const;
    int32_t WrittenRow() const;
    int32_t BefehlRowOfStep(int32_t protokollRow) const;
    std::string StatusText() const;
    // The program file's name without its folder; empty before any.
    std::string FileName() const;
    bool IsRunning() const;

    int32_t ProtokollRows() const;
    std::string ProtokollCaption(int32_t column) const;
    // The six fields of a protocol row, tab-separated.
    std::string ProtokollRow(int32_t row) const;

    std::string TypeIntoCell(int32_t row, const std::string& text);
    std::string ChooseRow(int32_t row);
    std::string KeyOrClickInTable();
    std::string Paste(const std::string& text);
    std::string NewProgram();
    std::string InsertTwoRows();
    std::string DeleteTwoRows();
    // "Prg-Check": its notices, one per line, or the error.
    std::string PrgCheck(std::string& error);

    // A file the user chose: its bytes under its name, for Load or OpenAufgabe.
    void WriteFile(const std::string& name, const std::string& bytes);
    std::string Load(const std::string& name);
    // The bytes the window saves, under the name given, or the error.
    std::string Save(const std::string& name, std::string& error);
    // The table's bytes as a save gives them, without saving: for keeping
    // the table in the browser between visits.
    std::string ProgramBytes() const;

    // The run's settings as the spin fields' texts read (TSpinSettings).
    void SetSettings(bool begrenzer, const std::string& grenze, uint32_t speicherOn, const std::string& speicher1,
                     const std::string& speicher2, const std::string& speicher3);
    std::string Run();
    std::string Continue();
    std::string SingleStep();
    std::string StepBack();
    // "Zurück bis hier": back to the step of the protocol row.
    std::string StepBackTo(int32_t protokollRow);
    std::string ToggleHaltepunkt(int32_t row);
    std::string ClearHaltepunkte();
    // The demonstration: the page's clock calls StepVorfuehrung while it plays.
    std::string StartVorfuehrung();
    std::string StepVorfuehrung();
    std::string StopVorfuehrung();
    bool IsVorfuehrungPlaying() const;

    std::string OpenAufgabe(const std::string& name);
    std::string CheckAgainstAufgabe();
    bool IsAufgabeOpen() const;
    std::string AufgabeTitel() const;
    std::string AufgabeText() const;
    // One line per case of the last check, "Fall 2 (950 = 8)\tbestanden",
    // then the summary; empty before a check.
    std::string AufgabeErgebnis() const;

private:
    std::string Perform(const std::function<void()>& operation);
    std::string PathOf(const std::string& name) const;

    std::filesystem::path folder_;
    TArbeitsplatz arbeitsplatz_;
    TAblaufSettings settings_;
    uint32_t changes_ = 0;
};

// What a spin field's text reads as: its number, or the minimum for a text
// that is none; the text it shows after losing the focus (a number outside
// the range becomes the nearer bound, any other text stays); and after a
// step of its arrows (the value read, moved and clamped).
int32_t SpinValue(const std::string& text, int32_t minimum);
std::string ClampedSpinText(const std::string& text, int32_t minimum, int32_t maximum);
std::string SteppedSpinText(const std::string& text, int32_t minimum, int32_t maximum, int32_t by);
