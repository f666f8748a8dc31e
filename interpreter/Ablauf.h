#pragma once

#include "AblaufProtokoll.h"
#include "CellCache.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class THaltepunkte;
struct TBefehlInfo;
class TPrgTable;

struct TSpeicherSlot {
    bool Aufgelistet = false;
    int32_t Adresse = 901;
};

struct TAblaufSettings {
    bool Begrenzer = false;
    int32_t Grenze = 100;
    std::array<TSpeicherSlot, kSpeicherSlots> Speicher{};

    // The step limit in force: Grenze with the limiter on, else 16000.
    int32_t MaxSchritte() const { return Begrenzer ? Grenze : 16000; }
};

// How a run that raised no error ended.
enum class TAblaufEnde { LeererBefehl, UnbekannterBefehl, Tabellenende, Begrenzer };

// Where a run stands.
enum class TAblaufState {
    KeinAblauf,  // none started, or forgotten
    Laeuft,      // a stepping run: the next command waits
    Beendet,     // ended where a full run ends (Ende() says how)
    Abgebrochen, // ended by the user before its end
    Fehler,      // a step failed with an error
};

// A run that can be driven step by step over the program table. Start does
// what the start of every run does; Step executes one command and appends
// its row; the run ends where a full run ends. Each step keeps what it
// takes to undo it: AC and BZ before it and the one cell it wrote with the
// text it replaced. An error leaves the step that raised it undone and the
// run ended with TAblaufState::Fehler; nothing here catches it.
class TAblauf {
public:
    TAblauf(TPrgTable& table, TAblaufProtokoll& protokoll) : table_(table), protokoll_(protokoll), cells_(table) {}

    void Start(const TAblaufSettings& settings);
    void Step();
    // Steps until the run ends.
    void RunToEnd();
    // Steps until the run ends or BZ reaches a breakpoint. A run that
    // stands at a breakpoint executes that command first when firstFree.
    void RunToHaltepunkt(const THaltepunkte& haltepunkte, bool firstFree);
    // Marks the run as paused when BZ stands at a breakpoint.
    bool PauseAtHaltepunkt(const THaltepunkte& haltepunkte);
    // Undoes the last step; false when none is left. The run goes on from there.
    bool StepBack();
    // The user ends a stepping run; its steps can still be undone.
    void Cancel();
    // Drops the run and what it kept, what it worked out of the cells too,
    // for a table that was replaced.
    void Forget();
    // Reads the command at BZ again, as the table stands now.
    void RereadBefehl();

    TAblaufState State() const { return state_; }
    TAblaufEnde Ende() const { return ende_; }
    bool IsRunning() const { return state_ == TAblaufState::Laeuft; }
    bool IsAtHaltepunkt() const { return atHaltepunkt_; }
    int32_t AC() const { return ac_; }
    int32_t BZ() const { return bz_; }
    int32_t Schritte() const { return steps_; }
    int32_t MaxSchritte() const { return maxSchritte_; }
    bool Begrenzer() const { return settings_.Begrenzer; }
    // The upper-cased command text at BZ, as the next step reads it.
    std::string NextBefehl() const;
    // The table row that the last step wrote, or -1.
    int32_t WrittenRow() const { return undo_.empty() ? -1 : undo_.back().Row; }
    // After an error, the row of the cell whose text the step could not use:
    // the text that is no number, the operand that names no cell (a jump's
    // too, when the command there cannot be read), the divisor of a DIV 1
    // or the command of a DIV 0; else -1. The message stays the error's own.
    int32_t FehlerRow() const { return state_ == TAblaufState::Fehler ? inUse_ : -1; }
    // The table as it stood when the run began, made from the undo entries:
    // a copy in which every cell the steps wrote holds its text from before
    // them again. Edits between steps stay; without a run it is the table.
    TPrgTable TableAtStart() const;
    // Memory that the undo entries take, for the figures.
    std::size_t UndoBytes() const;

private:
    // What one step changed: AC and BZ before it, and the cell it wrote,
    // whose old text waits in oldTexts_, the last written on top.
    struct TUndoEntry {
        int32_t AC;
        int32_t BZ;
        int32_t Row; // -1: no cell written
    };

    const TSharedText& CellAt(int32_t address) const;
    int32_t Operand();
    int32_t Argument(bool isAddress);
    // The number in a cell, which becomes the cell in use first.
    int32_t WordAt(int32_t row);
    int32_t Divisor(bool isAddress);
    void Write(int32_t& writtenRow, int32_t address, const TSharedText& text, std::optional<int32_t> word);
    void Execute(const TBefehlInfo& befehl, TUndoEntry& undo);
    // AC as text, made anew only when AC changed.
    const TSharedText& AcText();
    void ReadWatched();
    void AppendRow(const TSharedText& bz);
    // The command at 900 before the first step, read even from beyond the table's rows.
    void ReadFirstCommand();
    void ReadNextCommand();
    // The state after a step: on, or the end that a full run stops at.
    void SettleState();
    void TakeStep();

    TPrgTable& table_;
    TAblaufProtokoll& protokoll_;
    TAblaufSettings settings_;
    int32_t maxSchritte_ = 0;
    TAblaufState state_ = TAblaufState::KeinAblauf;
    TAblaufEnde ende_ = TAblaufEnde::LeererBefehl;
    bool atHaltepunkt_ = false;
    int32_t ac_ = 0;
    int32_t bz_ = 900;
    int32_t steps_ = 0;
    bool unknown_ = false;
    bool pastLastRow_ = false;
    TSharedText command_;  // the text at BZ as the next step reads it
    int32_t commandRow_ = -1; // the row it was copied from, -1 for none
    uint64_t commandAt_ = 0;  // the table's writes when it was copied
    TBefehl befehl_ = TBefehl::bfUnbekannt; // what it names
    int32_t inUse_ = -1;   // the row whose text the step uses now, for FehlerRow
    std::string stepText_; // steps_ as text, counted up in place
    int32_t acShown_ = 0;  // the AC that acText_ shows
    TSharedText acText_;
    std::array<TSharedText, kSpeicherSlots> watched_{}; // empty where not listed
    uint64_t watchedAt_ = 0; // the table's writes when they were read
    TCellCache cells_;
    std::vector<TUndoEntry> undo_;
    std::vector<TSharedText> oldTexts_;
};

// Runs the program from address 900, appending one protocol row per step.
// Errors propagate; rows appended and cells written before them stay.
TAblaufEnde AblaufStarten(TPrgTable& table, const TAblaufSettings& settings, TAblaufProtokoll& protokoll);

// The status line: the machine during a stepping run, the reason a run ended.
// The window's form quotes with „…“ and, after an endless run with the
// limiter off, suggests switching it on; the runner's text stays plain.
enum class TStatusForm { Text, Fenster };
std::string AblaufStatus(const TAblauf& ablauf, TStatusForm form = TStatusForm::Text);
