#include "EditHistory.h"

#include "interpreter/Haltepunkte.h"
#include "model/table/PrgTable.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

template <typename TEntries>
void RoomForOneMore(TEntries& entries)
{
    if (entries.size() == entries.capacity())
        entries.reserve(2 * entries.size() + 1);
}

} // namespace

TEditHistory::TEditHistory(TPrgTable& table, THaltepunkte& haltepunkte, std::size_t limitBytes)
    : table_(table), haltepunkte_(haltepunkte), limitBytes_(limitBytes)
{
    if (limitBytes_ > 0)
        table_.WatchWrites(this);
}

TEditHistory::~TEditHistory()
{
    table_.WatchWrites(nullptr);
}

TEditHistory::TRecording TEditHistory::Record(TEditKind kind)
{
    return Begin(kind, false, -1);
}

TEditHistory::TRecording TEditHistory::RecordRunGoingOn()
{
    return Begin(TEditKind::Run, lastOpen_ && undo_.back().Kind == TEditKind::Run, -1);
}

TEditHistory::TRecording TEditHistory::RecordGrowth()
{
    // The typing goes on in the row it grew under.
    return Begin(lastOpen_ ? undo_.back().Kind : TEditKind::Edit, lastOpen_, lastOpen_ ? typingRow_ : -1);
}

TEditHistory::TRecording TEditHistory::RecordTyping(int32_t row)
{
    return Begin(TEditKind::Edit, lastOpen_ && typingRow_ == row, row);
}

TEditHistory::TRecording TEditHistory::Begin(TEditKind kind, bool intoLast, int32_t typingRow)
{
    recording_ = true;
    recent_.fill(0);
    if (limitBytes_ == 0)
        return TRecording(*this);
    // Room for the change now, so that its end keeps it without allocating.
    RoomForOneMore(undo_);
    typingRow_ = typingRow;
    if (intoLast) {
        recorded_.emplace(std::move(undo_.back()));
        undo_.pop_back();
        keptBytes_ -= recorded_->Bytes;
    } else {
        recorded_.emplace(TEntry{kind, TTableChange(table_), {}});
    }
    return TRecording(*this);
}

void TEditHistory::End() noexcept
{
    recording_ = false;
    if (!recorded_)
        return; // outgrown: nothing leads back any more
    TEntry entry = std::move(*recorded_);
    recorded_.reset();
    entry.Table.Close(table_);
    if (entry.IsEmpty()) {
        // Also a run's change that its steps back undid whole goes. What
        // follows belongs to no change before it: a new run's steps are
        // not the last run's.
        lastOpen_ = false;
        return;
    }
    redo_.clear();
    entry.Bytes = entry.Table.Bytes() + entry.Haltepunkte.Removed.capacity() * sizeof(int32_t);
    keptBytes_ = entry.Bytes;
    for (const TEntry& kept : undo_)
        keptBytes_ += kept.Bytes;
    undo_.push_back(std::move(entry));
    lastOpen_ = true;
    KeepWithinLimit();
}

void TEditHistory::Forget() noexcept
{
    undo_.clear();
    redo_.clear();
    keptBytes_ = 0;
    lastOpen_ = false;
}

void TEditHistory::KeepWithinLimit() noexcept
{
    auto first = undo_.begin();
    for (; first != undo_.end() && (keptBytes_ > limitBytes_ || undo_.end() - first > std::ptrdiff_t{kMaxChanges});
         ++first)
        keptBytes_ -= first->Bytes;
    undo_.erase(undo_.begin(), first);
    lastOpen_ = lastOpen_ && !undo_.empty();
}

// A change that outgrows the limit while it is recorded cannot be kept,
// and without it nothing before it can be reached.
void TEditHistory::CheckLimit() noexcept
{
    if (recorded_ && recorded_->Table.OpenBytes() > limitBytes_ / 4) {
        recorded_.reset();
        Forget();
    }
}

void TEditHistory::BeforeWrite(int32_t column, int32_t row, const TSharedText& old)
{
    if (applying_)
        return;
    if (!recording_) {
        // A write that nothing recorded: the changes kept no longer lead back.
        Forget();
        return;
    }
    if (!recorded_)
        return;
    // Only the first text before counts; 0 stands for no cell.
    const uint64_t cell = (uint64_t{static_cast<uint32_t>(row)} << 1 | static_cast<uint64_t>(column)) + 1;
    uint64_t& recent = recent_[static_cast<uint32_t>(row) % recent_.size()];
    if (recent == cell)
        return;
    recorded_->Table.Wrote(column, row, old);
    recent = cell;
    CheckLimit();
}

void TEditHistory::WillReplaceTable(const TPrgTable& incoming)
{
    if (!recorded_)
        return;
    recorded_->Table.WillReplace(table_, incoming);
    CheckLimit();
}

std::vector<int32_t> TEditHistory::ShiftAndTake(int32_t from, int32_t by)
{
    std::vector<int32_t> removed;
    if (by < 0) {
        const auto& addresses = haltepunkte_.Addresses();
        removed.assign(addresses.lower_bound(from), addresses.lower_bound(from - by));
    }
    haltepunkte_.Shift(from, by);
    return removed;
}

std::vector<int32_t> TEditHistory::ClearAndTake()
{
    const auto& addresses = haltepunkte_.Addresses();
    std::vector<int32_t> removed(addresses.begin(), addresses.end());
    haltepunkte_.Clear();
    return removed;
}

void TEditHistory::Restore(const std::vector<int32_t>& addresses)
{
    for (int32_t address : addresses)
        if (!haltepunkte_.Contains(address))
            haltepunkte_.Toggle(address);
}

void TEditHistory::ShiftHaltepunkte(int32_t from, int32_t by)
{
    std::vector<int32_t> removed = ShiftAndTake(from, by);
    if (recorded_)
        recorded_->Haltepunkte = {from, by, false, std::move(removed), {}};
}

void TEditHistory::ClearHaltepunkte()
{
    std::vector<int32_t> removed = ClearAndTake();
    if (recorded_)
        recorded_->Haltepunkte = {0, 0, true, std::move(removed), {}};
}

void TEditHistory::UndoEntry(TEntry& entry)
{
    entry.Table.Undo(table_);
    THaltepunktChange& change = entry.Haltepunkte;
    if (change.By != 0)
        change.RemovedByUndo = ShiftAndTake(change.From, -change.By);
    Restore(change.Removed);
}

void TEditHistory::RedoEntry(TEntry& entry)
{
    entry.Table.Redo(table_);
    THaltepunktChange& change = entry.Haltepunkte;
    // "Neu" done again removes the breakpoints it removed, not those set since.
    if (change.Cleared)
        for (int32_t address : change.Removed)
            if (haltepunkte_.Contains(address))
                haltepunkte_.Toggle(address);
    if (change.By != 0)
        change.Removed = ShiftAndTake(change.From, change.By);
    Restore(change.RemovedByUndo);
}

template <typename TApply>
std::optional<TEditKind> TEditHistory::MoveBetween(std::vector<TEntry>& from, std::vector<TEntry>& to, TApply apply)
{
    if (from.empty())
        return std::nullopt;
    RoomForOneMore(to);
    // One that fails half-way leaves a table that no change kept leads back from.
    struct TApplying {
        TEditHistory& history;
        const int failures = std::uncaught_exceptions();
        ~TApplying()
        {
            history.applying_ = false;
            if (std::uncaught_exceptions() > failures)
                history.Forget();
        }
    } applying{*this};
    applying_ = true;
    lastOpen_ = false;
    typingRow_ = -1;
    apply(from.back()); // before the move: one that fails leaves the entry where it was
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back().Kind;
}

std::optional<TEditKind> TEditHistory::Undo()
{
    return MoveBetween(undo_, redo_, [this](TEntry& entry) { UndoEntry(entry); });
}

std::optional<TEditKind> TEditHistory::Redo()
{
    return MoveBetween(redo_, undo_, [this](TEntry& entry) { RedoEntry(entry); });
}
