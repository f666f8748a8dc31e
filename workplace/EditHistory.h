#pragma once

#include "model/table/TableChange.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class THaltepunkte;
class TPrgTable;

// What a change did, for what undoing or redoing it means to a run: an
// edit of cells (typed, pasted, a row grown), rows moved or a table
// replaced (a pair of rows, "Neu", a load, a task's starting program), or
// the writes of a run.
enum class TEditKind { Edit, Rows, Run };

// The undo and redo of the program table and its breakpoints: each
// operation that writes the table is recorded while it runs, as one
// change, and kept when it changed anything. A run's further steps, and a
// row the table grows by, go into the change before them while nothing
// came between. The changes kept take at most limitBytes together and are
// at most kMaxChanges; the oldest go first. A change that alone takes more
// than a quarter of the limit is not kept, nor any before it: recording a
// load of a million lines to the end would cost as much as the load. A
// limit of 0 keeps nothing and watches no write. Nothing here is ever
// written into a file.
class TEditHistory final : private TCellWatcher {
public:
    static constexpr std::size_t kLimitBytes = std::size_t{32} << 20;
    static constexpr std::size_t kMaxChanges = 1000;

    TEditHistory(TPrgTable& table, THaltepunkte& haltepunkte, std::size_t limitBytes = kLimitBytes);
    ~TEditHistory();
    TEditHistory(const TEditHistory&) = delete;
    TEditHistory& operator=(const TEditHistory&) = delete;

    // Records while it lives; its end keeps the change, also when a
    // failure ends the operation.
    class TRecording {
    public:
        explicit TRecording(TEditHistory& history) : history_(history) {}
        TRecording(const TRecording&) = delete;
        TRecording& operator=(const TRecording&) = delete;
        ~TRecording() { history_.End(); }

    private:
        TEditHistory& history_;
    };
    // A change of its own.
    [[nodiscard]] TRecording Record(TEditKind kind);
    // The run's further steps: into the run's change while it is the last.
    [[nodiscard]] TRecording RecordRunGoingOn();
    // A row the table grows by: into the last change while nothing came between.
    [[nodiscard]] TRecording RecordGrowth();
    // A text typed into the row: the cell editor hands on every key, and
    // the keys typed into one cell are one change until another comes
    // between or the current cell moves (StopTyping).
    [[nodiscard]] TRecording RecordTyping(int32_t row);
    void StopTyping() { typingRow_ = -1; }

    // The breakpoints, changed as part of the change recorded.
    void ShiftHaltepunkte(int32_t from, int32_t by);
    void ClearHaltepunkte();
    // The table is about to be assigned `incoming`.
    void WillReplaceTable(const TPrgTable& incoming);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // What was undone or redone; nothing when there was nothing to.
    std::optional<TEditKind> Undo();
    std::optional<TEditKind> Redo();

    // The memory the kept changes take.
    std::size_t Bytes() const { return keptBytes_; }

private:
    // The breakpoints' part of a change: moved at `from` by `by`, or all
    // cleared; the ones that doing it last removed (all for "Neu"), and
    // the ones that undoing it last removed (those set on inserted rows).
    struct THaltepunktChange {
        int32_t From = 0;
        int32_t By = 0;
        bool Cleared = false;
        std::vector<int32_t> Removed;
        std::vector<int32_t> RemovedByUndo;
        bool IsEmpty() const { return By == 0 && !Cleared; }
    };
    struct TEntry {
        TEditKind Kind;
        TTableChange Table;
        THaltepunktChange Haltepunkte;
        std::size_t Bytes = 0; // set when kept
        bool IsEmpty() const { return Table.IsEmpty() && Haltepunkte.IsEmpty(); }
    };

    void BeforeWrite(int32_t column, int32_t row, const TSharedText& old) override;
    TRecording Begin(TEditKind kind, bool intoLast, int32_t typingRow);
    void End() noexcept;
    void Forget() noexcept;
    void KeepWithinLimit() noexcept;
    void CheckLimit() noexcept;
    template <typename TApply>
    std::optional<TEditKind> MoveBetween(std::vector<TEntry>& from, std::vector<TEntry>& to, TApply apply);
    void UndoEntry(TEntry& entry);
    void RedoEntry(TEntry& entry);
    // Shift, and the breakpoints it removed; Clear, and the ones it removed.
    std::vector<int32_t> ShiftAndTake(int32_t from, int32_t by);
    std::vector<int32_t> ClearAndTake();
    void Restore(const std::vector<int32_t>& addresses);

    TPrgTable& table_;
    THaltepunkte& haltepunkte_;
    const std::size_t limitBytes_;
    std::vector<TEntry> undo_; // the latest last
    std::vector<TEntry> redo_; // the next to redo last
    std::size_t keptBytes_ = 0;
    std::optional<TEntry> recorded_;
    bool lastOpen_ = false;   // the last change kept may take more of the same
    int32_t typingRow_ = -1;  // the row the last change typed into, -1 for none
    bool recording_ = false;  // between Begin and End
    bool applying_ = false;   // an undo or redo writes the table
    // Cells written during this recording, by row: a loop that writes a
    // cell over and over records its first text before once.
    std::array<uint64_t, 64> recent_{};
};
