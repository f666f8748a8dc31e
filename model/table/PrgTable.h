#pragma once

#include "TextColumn.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The two columns of the program table.
inline constexpr int32_t kLabelColumn = 0;   // "HS": the address labels
inline constexpr int32_t kContentColumn = 1; // "Inhalt": commands, operands, variables

// Told of every cell write before it is made, while the cell still holds
// the text it replaces. A watcher that throws leaves the cell as it was.
class TCellWatcher {
public:
    virtual void BeforeWrite(int32_t column, int32_t row, const TSharedText& old) = 0;

protected:
    ~TCellWatcher() = default;
};

// The program table: memory and program text at once. Two text columns
// ("HS" labels and "Inhalt" contents); row r >= 1 is address r + 899.
// Texts live in a store that does not depend on RowCount, so rows beyond
// the shown ones keep their texts and can be read and written.
class TPrgTable {
public:
    int32_t RowCount() const { return rowCount_; }
    int32_t FixedRows() const { return fixedRows_; }
    int32_t CurrentRow() const { return currentRow_; }

    // Empty for a row that was never written; throws for a negative row.
    // The characters last until the next write to the table: any write may
    // move them, a write of another cell too (see TTextColumn).
    std::string_view GetCell(int32_t column, int32_t row) const { return GetText(column, row).View(); }
    // The same text as a value that can be kept and stored again without a copy.
    const TSharedText& GetText(int32_t column, int32_t row) const
    {
        CheckRow(row);
        return columns_[static_cast<std::size_t>(column)].Get(row);
    }
    void SetCell(int32_t column, int32_t row, TSharedText text);
    // Rows from 0 to rows - 1 are about to be written, as by a load.
    void ReserveRows(int32_t rows);
    // SetCell that hands back the text it replaced, which then still shares
    // its characters with every copy of it.
    TSharedText ReplaceCell(int32_t column, int32_t row, TSharedText text);

    void SetRowCount(int32_t n);
    void SetFixedRows(int32_t n);
    // The user's move of the current cell; kept between FixedRows and RowCount - 1.
    void SetCurrentRow(int32_t row);

    // Exactly RowCount entries: GetCell(column, i) for the shown rows.
    std::vector<std::string> ColumnTexts(int32_t column) const;

    // Number of rows that hold at least one stored text entry.
    std::size_t StoredRows() const { return storedRows_; }

    // Moves on at every cell write and at every assignment, and never comes
    // back to a value it had for this table: a reader that keeps what it
    // worked out of the texts with the count it saw may trust it while the
    // count is the same.
    uint64_t Writes() const { return writes_.Value(); }

    // One watcher at most, nullptr for none. It watches this table only:
    // a copy starts unwatched, and an assignment keeps the watcher of the
    // table assigned to.
    void WatchWrites(TCellWatcher* watcher) { watcher_.watcher = watcher; }
    // Each stored text once, as f(column, row), in no particular order.
    template <typename F>
    void ForEachStoredCell(F f) const
    {
        for (int32_t column = kLabelColumn; column <= kContentColumn; ++column)
            columns_[static_cast<std::size_t>(column)].ForEachStored([&](int32_t row) { f(column, row); });
    }

private:
    struct TWatcherLink {
        TWatcherLink() = default;
        TWatcherLink(const TWatcherLink&) noexcept {}
        TWatcherLink& operator=(const TWatcherLink&) noexcept { return *this; }

        TCellWatcher* watcher = nullptr;
    };

    // The count of Writes. A table given another's texts by assignment
    // counts on from the higher of the two counts, so that it moves past
    // every count it had; a table whose texts were moved away counts one
    // more. A table made as a copy is a new table: it starts at its
    // source's count.
    class TWriteCount {
    public:
        TWriteCount() = default;
        TWriteCount(const TWriteCount&) = default;
        TWriteCount(TWriteCount&& other) noexcept : value_(other.value_) { ++other.value_; }
        TWriteCount& operator=(const TWriteCount& other) noexcept
        {
            value_ = std::max(value_, other.value_) + 1;
            return *this;
        }
        TWriteCount& operator=(TWriteCount&& other) noexcept
        {
            value_ = std::max(value_, other.value_) + 1;
            ++other.value_;
            return *this;
        }

        uint64_t Value() const { return value_; }
        void operator++() { ++value_; }

    private:
        uint64_t value_ = 0;
    };

    static void CheckRow(int32_t row)
    {
        if (row < 0)
            ThrowIndexError(row);
    }
    [[noreturn]] static void ThrowIndexError(int32_t row);

    // First, so that an assignment moves the count on before it changes a
    // text, also when it runs out of memory halfway.
    TWriteCount writes_;
    int32_t rowCount_ = 5;
    int32_t fixedRows_ = 1;
    int32_t currentRow_ = 1;
    std::array<TTextColumn, kContentColumn + 1> columns_;
    std::size_t storedRows_ = 0;
    TWatcherLink watcher_;
};
