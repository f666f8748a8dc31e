#pragma once

#include "Befehle.h"
#include "model/table/PrgTable.h"
#include "model/table/SharedText.h"

#include <array>
#include <cstdint>
#include <optional>

// What a run works out of the content cells it reads, once per text rather
// than once per step: the command a cell names, its number, and the
// address text of its row for the protocol. Any change of the table drops
// all of it, seen by Refresh before the lookups; the run's own writes,
// announced through Written, drop only the row written. Read every
// step, so the lookups are inline.
class TCellCache {
public:
    explicit TCellCache(const TPrgTable& table) : table_(table), writesSeen_(table.Writes()) {}

    // BefehlErkennen of the cell's text.
    TBefehl Befehl(int32_t row)
    {
        TCell& cell = CellOf(row);
        if (!cell.BefehlRead)
            Recognise(cell);
        return cell.Befehl;
    }
    // TextToWord of the cell's text; a text that is no number raises its
    // error every time.
    int32_t Word(int32_t row)
    {
        TCell& cell = CellOf(row);
        if (!cell.Word)
            Convert(cell);
        return *cell.Word;
    }
    // The HS address of the row as text, held once.
    const TSharedText& Address(int32_t row)
    {
        TCell& cell = CellOf(row);
        if (cell.Address.empty())
            NameAddress(cell);
        return cell.Address;
    }

    // Drops all when the table changed since the last look: an equal count
    // means the same texts, as no table comes back to a count it had, not
    // even when it is assigned another. The table changes only between
    // steps, so a step asks once, not at every lookup.
    void Refresh()
    {
        if (table_.Writes() != writesSeen_)
            Clear();
    }
    // `word`, when given, is the number the written text stands for, kept so
    // that a counting loop does not read back the text it has just written.
    void Written(int32_t row, std::optional<int32_t> word = std::nullopt)
    {
        // Only this write happened since the last look, as every other
        // change moves the count on too: the rest still holds.
        if (table_.Writes() != writesSeen_ + 1)
            Clear();
        writesSeen_ = table_.Writes();
        TCell& cell = cells_[static_cast<uint32_t>(row) % kCells];
        if (cell.Row == row) {
            // The row's address text stays; what its text meant goes.
            cell.BefehlRead = false;
            cell.Word = word;
        } else if (word) {
            Claim(cell, row);
            cell.Word = word;
        }
    }
    void Clear();

private:
    struct TCell {
        int32_t Row = -1; // -1: holds nothing
        bool BefehlRead = false;
        TBefehl Befehl = TBefehl::bfUnbekannt;
        std::optional<int32_t> Word;
        TSharedText Address;
    };
    static constexpr std::size_t kCells = 128; // loops of programs up to this size

    TCell& CellOf(int32_t row)
    {
        TCell& cell = cells_[static_cast<uint32_t>(row) % kCells];
        if (cell.Row != row)
            Claim(cell, row);
        return cell;
    }
    static void Claim(TCell& cell, int32_t row);
    void Recognise(TCell& cell) const;
    void Convert(TCell& cell) const;
    static void NameAddress(TCell& cell);

    const TPrgTable& table_;
    uint64_t writesSeen_;
    std::array<TCell, kCells> cells_{};
};
