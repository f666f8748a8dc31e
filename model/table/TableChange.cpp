#include "TableChange.h"

#include <algorithm>
#include <iterator>

namespace {

template <typename TCellEntry>
bool SameCell(const TCellEntry& a, const TCellEntry& b)
{
    return a.Column == b.Column && a.Row == b.Row;
}

template <typename TCellEntry>
bool CellBefore(const TCellEntry& a, const TCellEntry& b)
{
    return a.Column != b.Column ? a.Column < b.Column : a.Row < b.Row;
}

} // namespace

TTableChange::TShape TTableChange::ShapeOf(const TPrgTable& table)
{
    return {table.RowCount(), table.FixedRows(), table.CurrentRow()};
}

void TTableChange::Apply(TPrgTable& table, const TShape& shape)
{
    table.SetRowCount(shape.RowCount);
    table.SetFixedRows(shape.FixedRows);
    table.SetCurrentRow(shape.CurrentRow);
}

void TTableChange::Wrote(int32_t column, int32_t row, const TSharedText& old)
{
    cells_.push_back({column, row, old, {}});
}

void TTableChange::WillReplace(const TPrgTable& table, const TPrgTable& incoming)
{
    auto record = [&](int32_t column, int32_t row) { Wrote(column, row, table.GetText(column, row)); };
    table.ForEachStoredCell(record);
    incoming.ForEachStoredCell(record);
}

void TTableChange::Close(const TPrgTable& table) noexcept
{
    // The stable sort keeps, of the writes of one cell, the earliest first,
    // and a closed entry comes before the open ones of its cell.
    const auto open = cells_.begin() + static_cast<std::ptrdiff_t>(closed_);
    std::stable_sort(open, cells_.end(), CellBefore<TCell>);
    std::inplace_merge(cells_.begin(), open, cells_.end(), CellBefore<TCell>);
    cells_.erase(std::unique(cells_.begin(), cells_.end(), SameCell<TCell>), cells_.end());
    for (TCell& cell : cells_)
        cell.After = table.GetText(cell.Column, cell.Row);
    std::erase_if(cells_, [](const TCell& cell) { return cell.Before == cell.After; });
    // What a long run wrote many times over it keeps once. libstdc++ gives
    // up the shrinking rather than throw when memory is short.
    cells_.shrink_to_fit();
    closed_ = cells_.size();
    after_ = ShapeOf(table);
}

void TTableChange::Undo(TPrgTable& table) const
{
    for (const TCell& cell : cells_)
        table.SetCell(cell.Column, cell.Row, cell.Before);
    Apply(table, before_);
}

void TTableChange::Redo(TPrgTable& table) const
{
    for (const TCell& cell : cells_)
        table.SetCell(cell.Column, cell.Row, cell.After);
    Apply(table, after_);
}

std::size_t TTableChange::Bytes() const
{
    std::size_t bytes = sizeof(*this) + cells_.capacity() * sizeof(TCell);
    for (const TCell& cell : cells_)
        bytes += cell.Before.HeldBytes() + cell.After.HeldBytes();
    return bytes;
}
