#pragma once

#include "PrgTable.h"
#include "SharedText.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One change of a program table, as an undo history keeps it: for each
// cell written the text before and the text after, and the rows, fixed
// rows and current row before and after. It takes memory by the cells it
// changed, not by the table's size. While it is recorded it is told of
// each write; once it is closed it can be undone and redone.
class TTableChange {
public:
    explicit TTableChange(const TPrgTable& table) : before_(ShapeOf(table)), after_(before_) {}

    // Before a write: the cell's text as it stands.
    void Wrote(int32_t column, int32_t row, const TSharedText& old);
    // Before the table is assigned `incoming`: every cell either holds.
    void WillReplace(const TPrgTable& table, const TPrgTable& incoming);
    // Ends the recording (again, after more writes): each cell keeps its
    // first text before and the text it holds now; a cell left as it was
    // is dropped. It throws nothing, so that it may end an operation that
    // fails.
    void Close(const TPrgTable& table) noexcept;

    // Closed and without any difference between before and after.
    bool IsEmpty() const { return cells_.empty() && before_ == after_; }
    void Undo(TPrgTable& table) const;
    void Redo(TPrgTable& table) const;
    // The memory it holds: its cells and the heap bytes of their texts.
    std::size_t Bytes() const;
    // The memory of the writes since it was last closed.
    std::size_t OpenBytes() const { return (cells_.size() - closed_) * sizeof(TCell); }

private:
    struct TShape {
        int32_t RowCount = 0;
        int32_t FixedRows = 0;
        int32_t CurrentRow = 0;
        bool operator==(const TShape&) const = default;
    };
    struct TCell {
        int32_t Column;
        int32_t Row;
        TSharedText Before;
        TSharedText After; // set when closed
    };

    static TShape ShapeOf(const TPrgTable& table);
    static void Apply(TPrgTable& table, const TShape& shape);

    TShape before_;
    TShape after_;
    std::vector<TCell> cells_; // the closed ones by column and row, then the open ones as written
    std::size_t closed_ = 0;
};
