// Arbitrary bytes as a session at the pupil's workplace: a sequence of
// typed texts, moves of the current cell, edits, loads, tasks opened with
// a starting program and checked, runs, single steps, steps back, going on
// to breakpoints and demonstration steps of the one run it keeps, phases
// played in the processor view, program checks and saves, undo and redo. After every operation, the one that failed too, the
// table's invariants must hold, the listeners must have heard of what
// changed, and a run kept as long on a table kept as long, given the
// workplace's table by assignment, must run as a fresh run on a copy does:
// a kept run never goes on with what it worked out of texts that are gone.
// A run continued from breakpoint to breakpoint ends as a fresh run does
// and gives back the table it began with from its undo entries, a task's
// check leaves the table as it was, and a save loaded again gives
// back the texts the table shows. A step played phase by phase ends with
// its last phase shown, in the AC and BZ it left or naming the error it
// failed with. An undo gives back a state the session had at the end of an
// earlier operation, and a redo after it, and an undo after that, give back
// the states either side. Only the program's own errors are expected;
// anything else is a finding.
#include "ErrorOf.h"
#include "FuzzFiles.h"

#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "workplace/Arbeitsplatz.h"
#include "workplace/ProzessorBlick.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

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

// The workplace, the settings of its controls (those of the last run) and
// what its listener heard during one operation.
struct TSession {
    TSession()
    {
        platz.Listen([this](TParts parts) { heard |= parts; });
    }

    TArbeitsplatz platz;
    TProzessorBlick blick{platz};
    TAblaufSettings settings = FirstSettings();
    TParts heard;
    bool toggled = false; // a breakpoint toggled or all cleared by the user
};

// Every stored cell of a table, hidden ones too, and its rows.
struct TTableState {
    explicit TTableState(const TPrgTable& table)
        : RowCount(table.RowCount()), FixedRows(table.FixedRows()), CurrentRow(table.CurrentRow())
    {
        table.ForEachStoredCell([&](int32_t column, int32_t row) {
            Cells.emplace(std::pair{column, row}, table.GetCell(column, row));
        });
    }
    auto operator<=>(const TTableState&) const = default;

    int32_t RowCount;
    int32_t FixedRows;
    int32_t CurrentRow;
    std::map<std::pair<int32_t, int32_t>, std::string> Cells;
};

// What undo and redo take back: the table and, while the session has
// toggled none (a toggle is no change to undo), its breakpoints. The
// current row goes to where the change was, while the user moves it in
// between.
struct TUndoState {
    TUndoState(const TArbeitsplatz& platz, bool withHaltepunkte)
        : Table(platz.Table()), Haltepunkte(withHaltepunkte ? platz.Haltepunkte().Addresses() : std::set<int32_t>())
    {
        Table.CurrentRow = 0;
    }
    bool operator==(const TUndoState&) const = default;

    TTableState Table;
    std::set<int32_t> Haltepunkte;
};

// Each table the session had at the end of an operation. A breakpoint
// toggled is no change to undo, so the breakpoints may differ.
using TSeenStates = std::set<TTableState>;

// One undo or redo (`step`), then the other and the first again: each
// gives back the state on its side. What it led to the session had before.
void StepAndBack(TSession& session, void (TArbeitsplatz::*step)(), void (TArbeitsplatz::*back)(),
                 const TSeenStates& seen)
{
    TArbeitsplatz& platz = session.platz;
    const bool withHaltepunkte = !session.toggled;
    const TUndoState from(platz, withHaltepunkte);
    (platz.*step)();
    const TUndoState to(platz, withHaltepunkte);
    Require(seen.contains(TTableState(platz.Table())));
    if (to == from)
        return;
    (platz.*back)();
    Require(TUndoState(platz, withHaltepunkte) == from);
    (platz.*step)();
    Require(TUndoState(platz, withHaltepunkte) == to);
}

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

// What the views show of the workplace, to see what an operation changed.
struct TShown {
    explicit TShown(const TArbeitsplatz& platz)
        : Writes(platz.Table().Writes()),
          RowCount(platz.Table().RowCount()),
          FixedRows(platz.Table().FixedRows()),
          CurrentRow(platz.Table().CurrentRow()),
          Rows(platz.Protokoll().Rows().size()),
          State(platz.Ablauf().State()),
          Schritte(platz.Ablauf().Schritte()),
          Playing(platz.IsVorfuehrungPlaying()),
          VorhersageOn(platz.Vorhersage().IsOn()),
          Vorhersagen(platz.Vorhersage().Gezaehlte()),
          Marks{platz.NextBefehlRow(), platz.WrittenRow(), platz.FehlerRow()},
          Status(platz.StatusText(TStatusForm::Fenster))
    {
    }

    uint64_t Writes;
    int32_t RowCount;
    int32_t FixedRows;
    int32_t CurrentRow;
    std::size_t Rows;
    TAblaufState State;
    int32_t Schritte;
    bool Playing;
    bool VorhersageOn;
    int32_t Vorhersagen;
    std::array<int32_t, 3> Marks; // next command, written cell, failed cell
    std::string Status;
};

// An operation, also one that failed half-way, told the views of the parts
// it changed.
void CheckHeard(const TShown& before, const TSession& session)
{
    const TShown after(session.platz);
    if (after.Writes != before.Writes || after.RowCount != before.RowCount || after.FixedRows != before.FixedRows
        || after.CurrentRow != before.CurrentRow)
        Require(session.heard.Contains(TPart::Table));
    if (after.Rows != before.Rows)
        Require(session.heard.Contains(TPart::Protokoll));
    if (after.State != before.State || after.Schritte != before.Schritte || after.Playing != before.Playing
        || after.VorhersageOn != before.VorhersageOn || after.Vorhersagen != before.Vorhersagen)
        Require(session.heard.Contains(TPart::Ablauf));
    // The window shows the marks and the status line again after either.
    if (after.Marks != before.Marks || after.Status != before.Status)
        Require(session.heard.Contains(TPart::Ablauf) || session.heard.Contains(TPart::Table));
}

// A fresh run to its end on a copy of a table: its error or end, its rows
// and the texts after.
struct TFreshRun {
    TFreshRun(const TPrgTable& table, const TAblaufSettings& settings) : Table(table)
    {
        Error = ErrorOf([&] { Ende = AblaufStarten(Table, settings, Protokoll); });
    }

    TPrgTable Table;
    TAblaufProtokoll Protokoll;
    TAblaufEnde Ende = TAblaufEnde::LeererBefehl;
    std::optional<std::string> Error;
};

// A run that ended with `error` gave what the fresh run gave.
void RanAs(const TFreshRun& fresh, const std::optional<std::string>& error, const TAblauf& ablauf,
           const TAblaufProtokoll& protokoll, const TPrgTable& table, const TAblaufSettings& settings)
{
    Require(error == fresh.Error);
    Require(error || ablauf.Ende() == fresh.Ende);
    Require(SameRows(protokoll, fresh.Protokoll));
    Require(SameTexts(table, fresh.Table));
    CheckProtocol(protokoll, settings);
}

// "Ablauf starten" with the settings of the controls, then "Starten" at
// every breakpoint it pauses at, by the run the workplace keeps.
void RunToTheEnd(TSession& session, TInput& input)
{
    session.settings = SettingsFrom(input);
    TArbeitsplatz& platz = session.platz;
    const TFreshRun fresh(platz.Table(), session.settings);
    const std::vector<std::string> before = platz.Table().ColumnTexts(kContentColumn);
    const auto error = ErrorOf([&] {
        platz.Run(session.settings);
        while (platz.Ablauf().IsRunning())
            platz.Continue(session.settings);
    });
    RanAs(fresh, error, platz.Ablauf(), platz.Protokoll(), platz.Table(), session.settings);
    // The handout's program: the table as the run found it, rebuilt from the run's undo entries.
    Require(platz.Ablauf().TableAtStart().ColumnTexts(kContentColumn) == before);
}

// A run kept as long as the session on a table kept as long, which is
// given the session's table by assignment before every run.
class TAssignedRun {
public:
    void Check(const TPrgTable& table, const TAblaufSettings& settings)
    {
        table_ = table;
        const TFreshRun fresh(table_, settings);
        const auto error = ErrorOf([&] {
            ablauf_.Start(settings);
            ablauf_.RunToEnd();
        });
        RanAs(fresh, error, ablauf_, protokoll_, table_, settings);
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

// Saved and loaded at a new workplace: the same rows, texts and labels, the
// header row as loading writes it. A table of the header row alone loads
// with the fixed-rows error.
void CheckSaveAndLoad(TArbeitsplatz& platz, const std::string& path)
{
    platz.Save(path);
    const TPrgTable& table = platz.Table();
    if (!SavesAsItShows(table))
        return;
    TArbeitsplatz again;
    try {
        again.Load(path);
    } catch (const KelvaroError&) {
        Require(table.RowCount() == 1 && again.Table().RowCount() == 1 && again.Table().FixedRows() == 0);
        return;
    }
    const auto shown = table.ColumnTexts(kContentColumn);
    const auto loaded = again.Table().ColumnTexts(kContentColumn);
    Require(again.Table().RowCount() == table.RowCount() && again.Table().FixedRows() == 1
            && again.Table().CurrentRow() == 1);
    Require(loaded[0] == "Inhalt" && again.Table().GetCell(kLabelColumn, 0) == "HS");
    for (int32_t row = 1; row < table.RowCount(); ++row) {
        Require(loaded[static_cast<std::size_t>(row)] == shown[static_cast<std::size_t>(row)]);
        Require(again.Table().GetCell(kLabelColumn, row) == AddressLabel(row));
    }
}

// A paste: every cell it wrote holds one line, without a line break.
void PasteAndCheck(TArbeitsplatz& platz, std::string_view text)
{
    const auto before = platz.Table().ColumnTexts(kContentColumn);
    platz.Paste(text);
    const auto after = platz.Table().ColumnTexts(kContentColumn);
    for (std::size_t row = 0; row < after.size(); ++row)
        if (row >= before.size() || after[row] != before[row])
            Require(after[row].find_first_of("\r\n") == std::string::npos);
}

// A file of two pieces: files longer than one length byte.
void WriteInputFile(TInput& input, const TFuzzFiles& files)
{
    std::string bytes = input.Text();
    bytes += input.Text();
    WriteFuzzFile(files.Input, bytes);
}

// A task of one case whose starting program is the input file, which
// replaces a table that holds no program.
void OpenAufgabe(TArbeitsplatz& platz, TInput& input, const TFuzzFiles& files)
{
    WriteInputFile(input, files);
    const std::string vorlage = files.Input.substr(files.Input.rfind('/') + 1);
    WriteFuzzFile(files.Aufgabe, "titel = \"t\"\nschritte = 50\nvorlage = \"" + vorlage
                                     + "\"\n[[fall]]\nvorher = { 950 = 3 }\nnachher = { 952 = 7 }\n");
    platz.OpenAufgabe(files.Aufgabe);
}

// Every case runs on a copy: the table stays as it was.
void CheckAgainstAufgabe(TArbeitsplatz& platz)
{
    const TPrgTable before = platz.Table();
    platz.CheckAgainstAufgabe();
    Require(SameTexts(platz.Table(), before));
}

// The frame hands the failure on: the status line shows a run's error.
void ReportFailure(TArbeitsplatz& platz, const std::string& message)
{
    platz.OperationFailed(message);
    if (platz.Ablauf().State() == TAblaufState::Fehler)
        Require(platz.StatusText() == ErrorBoxText(message));
}

// A single step, with a guess near the machine's state when one is asked
// for: the step taken is the one scored, and a score never counts more
// right guesses than guesses.
void SingleStep(TSession& session, TInput& input)
{
    TArbeitsplatz& platz = session.platz;
    if (!platz.IsVorhersageAsked())
        return platz.SingleStep(session.settings);
    const TAblauf& ablauf = platz.Ablauf();
    const bool zelle = input.Byte() % 2 != 0;
    const TVorhersage vorhersage{ablauf.BZ() + 2, ablauf.AC() + input.Byte() % 3 - 1,
                                 zelle ? std::optional<int32_t>(900 + input.Row()) : std::nullopt,
                                 zelle ? std::optional<int32_t>(ablauf.AC()) : std::nullopt};
    platz.StepWithVorhersage(session.settings, vorhersage);
    const TVorhersageModus& modus = platz.Vorhersage();
    Require(modus.Letztes() && modus.Letztes()->Schritt == ablauf.Schritte());
    Require(modus.Richtige() <= modus.Gezaehlte() && modus.Gezaehlte() <= ablauf.MaxSchritte());
}

// The next step's phases read as the window reads them: a read that fails
// names its error in the phase that failed.
void LoadPhasen(TSession& session)
{
    if (!session.platz.Ablauf().IsRunning() || !session.blick.NeedsPhasen())
        return;
    if (const auto failure = ErrorOf([&] { session.blick.LoadPhasen(); }))
        session.blick.FailPhase(*failure);
}

// A phase of the view played: "Nächste Phase" (0), the rest of the step (1)
// or the demonstration's phase (2). A step it took ends with its last phase
// shown, which left the run's AC and BZ or names the run's error.
void PlayPhase(TSession& session, int how)
{
    TArbeitsplatz& platz = session.platz;
    TProzessorBlick& blick = session.blick;
    if (how < 2 && !platz.Ablauf().IsRunning())
        platz.SingleStep(session.settings);
    if (how == 2 && blick.NeedsPhasen() && !platz.BeginVorfuehrungStep())
        return;
    LoadPhasen(session);
    const int32_t schritte = platz.Ablauf().Schritte();
    const auto error = ErrorOf([&] {
        if (how == 0)
            blick.NextPhase(session.settings);
        else if (how == 1)
            blick.RestOfStep(session.settings);
        else
            blick.NextVorfuehrungPhase();
    });
    if (!error && platz.Ablauf().Schritte() == schritte)
        return;
    const TPhase* last = blick.Phase();
    Require(last && blick.Gezeigt() + 1 == static_cast<int>(blick.Phasen().size()));
    if (error) {
        Require(last->Satz.ends_with(Cp1252ToUtf8(*error)));
        throw KelvaroError(*error);
    }
    Require(last->AC == platz.Ablauf().AC() && last->BZ == platz.Ablauf().BZ());
}

void Operate(TSession& session, TInput& input, const TFuzzFiles& files, const TSeenStates& seen)
{
    TArbeitsplatz& platz = session.platz;
    switch (input.Byte() % 27) {
    case 0: platz.TypeIntoCell(platz.Table().CurrentRow(), input.Text()); break;
    case 1: platz.ChooseRow(input.Row()); break;
    case 2: platz.KeyOrClickInTable(); break;
    case 3: platz.InsertTwoRows(); break;
    case 4: platz.DeleteTwoRows(); break;
    case 5: platz.NewProgram(); break;
    case 6:
        WriteInputFile(input, files);
        platz.Load(files.Input);
        break;
    case 7: RunToTheEnd(session, input); break;
    case 8: platz.PrgCheck(); break;
    case 9: CheckSaveAndLoad(platz, files.Saved); break;
    case 10: OpenAufgabe(platz, input, files); break;
    case 11: SingleStep(session, input); break;
    case 12: platz.StepBack(); break;
    case 13: platz.Continue(session.settings); break;
    case 14: PasteAndCheck(platz, input.Text()); break;
    case 15:
        session.toggled = true;
        platz.ToggleHaltepunkt(input.Row());
        break;
    case 16: platz.StepBackTo(input.Byte()); break;
    case 17: platz.StartVorfuehrung(session.settings); break;
    case 18: platz.StepVorfuehrung(); break;
    case 19: CheckAgainstAufgabe(platz); break;
    case 20: platz.SwitchVorhersage(!platz.Vorhersage().IsOn()); break;
    case 21: PlayPhase(session, 0); break;
    case 22: PlayPhase(session, 1); break;
    case 23: PlayPhase(session, 2); break;
    case 24:
        session.toggled = true;
        platz.ClearHaltepunkte();
        break;
    case 25: StepAndBack(session, &TArbeitsplatz::Undo, &TArbeitsplatz::Redo, seen); break;
    default: StepAndBack(session, &TArbeitsplatz::Redo, &TArbeitsplatz::Undo, seen); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TFuzzFiles files("edit-fuzz");
    TInput input(data, size);
    TSession session;
    TAssignedRun assigned;
    TSeenStates seen{TTableState(session.platz.Table())};
    while (!input.AtEnd()) {
        const TShown before(session.platz);
        session.heard = TParts();
        const auto failure = ErrorOf([&] { Operate(session, input, files, seen); });
        seen.insert(TTableState(session.platz.Table()));
        CheckTable(session.platz.Table());
        CheckHeard(before, session);
        // An error box; the user goes on with the workplace as the operation left it.
        if (failure)
            ReportFailure(session.platz, *failure);
        assigned.Check(session.platz.Table(), session.settings);
    }
    CheckSaveAndLoad(session.platz, files.Saved);
    return 0;
}
