// Arbitrary bytes as a session at the main window: a sequence of typed
// texts, moves of the current cell, edits, loads, a task's starting program
// given to the table by assignment, runs and single steps of the one run
// the window keeps, checks and saves on one table. After every operation,
// the one that failed too, the table's invariants must hold, and a run kept
// as long on a table kept as long, given the session's table by assignment,
// must run as a fresh run on a copy does: a kept run never goes on with
// what it worked out of texts that are gone. A save loaded again must give
// back the texts the table shows. Only the program's own errors are
// expected; anything else is a finding.
#include "FuzzFiles.h"

#include "base/KelvaroError.h"
#include "interpreter/Ablauf.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A finding: the input breaks what the table or the run promise.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// The input read from the front; past its end every read gives zeros.
class TInput {
public:
    TInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Mostly rows near the shown ones; now and then one far beyond.
    int32_t Row()
    {
        const uint8_t b = Byte();
        return b < 240 ? b % 48 : 1 << (b - 240 + 10);
    }
    // A length byte, then that many bytes.
    std::string Text()
    {
        const size_t length = Byte();
        std::string text(reinterpret_cast<const char*>(data_) + std::min(pos_, size_),
                         std::min(length, size_ - std::min(pos_, size_)));
        pos_ += length;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

TAblaufSettings SettingsFrom(TInput& input)
{
    const uint8_t flags = input.Byte();
    TAblaufSettings settings;
    settings.Begrenzer = true;
    settings.Grenze = 50 + input.Byte();
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot)
        settings.Speicher[slot] = {(flags >> slot & 1) != 0, 901 + input.Byte() % 99};
    return settings;
}

// The settings until a run chooses its own: those of no bytes, limited as
// every run here is, so that checking after every operation stays quick.
TAblaufSettings FirstSettings()
{
    TInput none(nullptr, 0);
    return SettingsFrom(none);
}

// What the window keeps for its table across operations: the table, the
// one run it starts, steps and steps back, and the settings of the last run.
struct TSession {
    TPrgTable table;
    TAblaufProtokoll protokoll;
    TAblauf ablauf{table, protokoll};
    TAblaufSettings settings = FirstSettings();
};

// What every operation leaves, whether it ended or failed.
void CheckTable(const TPrgTable& table)
{
    Require(table.RowCount() >= 1);
    Require(table.FixedRows() == 0 || table.FixedRows() == 1);
    Require(table.FixedRows() < table.RowCount());
    Require(table.CurrentRow() >= table.FixedRows() && table.CurrentRow() < table.RowCount());
    for (int32_t column = 0; column < 2; ++column)
        Require(table.ColumnTexts(column).size() == static_cast<std::size_t>(table.RowCount()));
}

void CheckProtocol(const TAblaufProtokoll& protokoll, const TAblaufSettings& settings)
{
    const auto& rows = protokoll.Rows();
    Require(!rows.empty() && rows.size() <= static_cast<std::size_t>(settings.MaxSchritte()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        Require(rows[i][TAblaufColumn::Schritt] == std::to_string(i));
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot)
        if (!settings.Speicher[slot].Aufgelistet)
            Require(protokoll.Captions()[std::size_t(SpeicherColumn(slot))].empty());
}

// The message of the program's own error that the action raised, if any.
template <typename Action>
std::optional<std::string> ErrorOf(Action action)
{
    try {
        action();
    } catch (const KelvaroError& error) {
        return error.Message();
    }
    return std::nullopt;
}

bool SameRows(const TAblaufProtokoll& a, const TAblaufProtokoll& b)
{
    if (a.Captions() != b.Captions() || a.Rows().size() != b.Rows().size())
        return false;
    for (std::size_t row = 0; row < a.Rows().size(); ++row)
        if (a.Rows()[row].All() != b.Rows()[row].All())
            return false;
    return true;
}

bool SameTexts(const TPrgTable& a, const TPrgTable& b)
{
    return a.RowCount() == b.RowCount() && a.StoredRows() == b.StoredRows()
        && a.ColumnTexts(kLabelColumn) == b.ColumnTexts(kLabelColumn)
        && a.ColumnTexts(kContentColumn) == b.ColumnTexts(kContentColumn);
}

// The kept run, started anew on its table and run to its end, gives what a
// fresh run gives on a copy of that table: the same error or end, the same
// rows, the same texts after.
void RunsAsAFreshRun(TAblauf& ablauf, const TAblaufProtokoll& protokoll, const TPrgTable& table,
                     const TAblaufSettings& settings)
{
    TPrgTable copy = table;
    TAblaufProtokoll fresh;
    TAblaufEnde freshEnde = TAblaufEnde::LeererBefehl;
    const auto freshError = ErrorOf([&] { freshEnde = AblaufStarten(copy, settings, fresh); });
    const auto error = ErrorOf([&] {
        ablauf.Start(settings);
        ablauf.RunToEnd();
    });
    Require(error == freshError);
    Require(error || ablauf.Ende() == freshEnde);
    Require(SameRows(protokoll, fresh));
    Require(SameTexts(table, copy));
    CheckProtocol(protokoll, settings);
}

// A run kept as long as the session on a table kept as long, which is
// given the session's table by assignment before every run.
class TAssignedRun {
public:
    void Check(const TPrgTable& table, const TAblaufSettings& settings)
    {
        table_ = table;
        RunsAsAFreshRun(ablauf_, protokoll_, table_, settings);
    }

private:
    TPrgTable table_;
    TAblaufProtokoll protokoll_;
    TAblauf ablauf_{table_, protokoll_};
};

// A line break in a cell, or a Ctrl-Z at its start, makes other lines of a
// saved file; such tables do not come back as they were.
bool SavesAsItShows(const TPrgTable& table)
{
    for (const std::string& text : table.ColumnTexts(kContentColumn))
        if (text.find_first_of("\r\n") != std::string::npos || text.starts_with('\x1A'))
            return false;
    return true;
}

// Saved and loaded into a new table: the same rows, texts and labels, the
// header row as loading writes it. A table of the header row alone loads
// with the fixed-rows error.
void CheckSaveAndLoad(const TPrgTable& table, const std::string& path)
{
    SaveProgram(table, path);
    if (!SavesAsItShows(table))
        return;
    TPrgTable again;
    LabelAddresses(again);
    try {
        LoadProgram(again, path);
    } catch (const KelvaroError&) {
        Require(table.RowCount() == 1 && again.RowCount() == 1 && again.FixedRows() == 0);
        return;
    }
    const auto shown = table.ColumnTexts(kContentColumn);
    const auto loaded = again.ColumnTexts(kContentColumn);
    Require(again.RowCount() == table.RowCount() && again.FixedRows() == 1 && again.CurrentRow() == 1);
    Require(loaded[0] == "Inhalt" && again.GetCell(kLabelColumn, 0) == "HS");
    for (int32_t row = 1; row < table.RowCount(); ++row) {
        Require(loaded[static_cast<std::size_t>(row)] == shown[static_cast<std::size_t>(row)]);
        Require(again.GetCell(kLabelColumn, row) == AddressLabel(row));
    }
}

// A paste: every cell it wrote holds one line, without a line break.
void PasteAndCheck(TPrgTable& table, std::string_view text)
{
    const auto before = table.ColumnTexts(kContentColumn);
    FillRowsWithLines(table, text);
    const auto after = table.ColumnTexts(kContentColumn);
    for (std::size_t row = 0; row < after.size(); ++row)
        if (row >= before.size() || after[row] != before[row])
            Require(after[row].find_first_of("\r\n") == std::string::npos);
}

// A file of two pieces: files longer than one length byte.
void WriteInputFile(TInput& input, const TFuzzFiles& files)
{
    std::string bytes = input.Text();
    bytes += input.Text();
    WriteFuzzFile(files.input, bytes);
}

// A task's starting program: loaded into a table of its own, which then
// replaces the session's table as a whole.
void AssignStartingProgram(TPrgTable& table, TInput& input, const TFuzzFiles& files)
{
    WriteInputFile(input, files);
    TPrgTable vorlage;
    LabelAddresses(vorlage);
    LoadProgram(vorlage, files.input);
    table = std::move(vorlage);
}

// "Ablauf starten" with the settings of the controls, by the run the window keeps.
void Run(TSession& session, TInput& input)
{
    session.settings = SettingsFrom(input);
    RunsAsAFreshRun(session.ablauf, session.protokoll, session.table, session.settings);
}

// "Einzelschritt": the first starts the run. A step reads the command at BZ
// again, as the user may have changed it.
void SingleStep(TSession& session)
{
    if (!session.ablauf.IsRunning())
        return session.ablauf.Start(session.settings);
    session.ablauf.RereadBefehl();
    session.ablauf.Step();
}

// "Starten" during a stepping run, with no breakpoints: on to the end.
void OnToTheEnd(TSession& session)
{
    session.ablauf.RereadBefehl();
    session.ablauf.RunToEnd();
}

void Operate(TSession& session, TInput& input, const TFuzzFiles& files)
{
    TPrgTable& table = session.table;
    switch (input.Byte() % 16) {
    case 0: table.SetCell(kContentColumn, table.CurrentRow(), input.Text()); break; // typed into the current cell
    case 1: table.SetCurrentRow(input.Row()); break;
    case 2: GrowIfLastRowFilled(table); break;
    case 3: InsertTwoRows(table); break;
    case 4: DeleteTwoRows(table); break;
    case 5: ClearProgram(table); break;
    case 6:
        WriteInputFile(input, files);
        LoadProgram(table, files.input);
        break;
    case 7: Run(session, input); break;
    case 8: PrgCheck(table); break;
    case 9: CheckSaveAndLoad(table, files.saved); break;
    case 10: AssignStartingProgram(table, input, files); break;
    case 11: SingleStep(session); break;
    case 12: session.ablauf.StepBack(); break;
    case 13: OnToTheEnd(session); break;
    case 14: PasteAndCheck(table, input.Text()); break;
    default: session.ablauf.Forget(); break; // as the window does before it replaces the program
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TFuzzFiles files("edit-fuzz");
    TInput input(data, size);
    TSession session;
    LabelAddresses(session.table);
    TAssignedRun assigned;
    while (!input.AtEnd()) {
        try {
            Operate(session, input, files);
        } catch (const KelvaroError&) {
            // An error box; the user goes on with the table as the operation left it.
        }
        CheckTable(session.table);
        assigned.Check(session.table, session.settings);
    }
    CheckSaveAndLoad(session.table, files.saved);
    return 0;
}
