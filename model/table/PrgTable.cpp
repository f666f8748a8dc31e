/*
 * Stores cell texts and keeps the table's shape consistent. Both ways to write a cell end in
 * ReplaceCell, which also serves the watcher, the write count and the count of filled rows. The
 * setters keep fixedRows_ <= currentRow_ < rowCount_, mostly by adjusting values.
 */
#include "PrgTable.h"

#include "base/KelvaroError.h"
#include "base/Texts.h"

void TPrgTable::ThrowIndexError(int32_t row)
{
    throw KelvaroError(Filled(Texts::kListIndexError.View(), std::to_string(row)));
}

void TPrgTable::SetCell(int32_t column, int32_t row, TSharedText text)
{
    ReplaceCell(column, row, std::move(text));
}

void TPrgTable::ReserveRows(int32_t rows)
{
    for (TTextColumn& column : columns_)
        column.Reserve(rows);
}

TSharedText TPrgTable::ReplaceCell(int32_t column, int32_t row, TSharedText text)
{
    CheckRow(row);
    if (watcher_.watcher)
        watcher_.watcher->BeforeWrite(column, row, columns_[static_cast<std::size_t>(column)].Get(row));
    ++writes_;
    // Asked before the move below, which empties text.
    const bool filled = !text.empty();
    TSharedText old = columns_[static_cast<std::size_t>(column)].Set(row, std::move(text));
    // In the next test, kContentColumn - column is the other column: 1 for 0, and 0 for 1.
    const bool held = !old.empty();
    // The row's count changes only when its last text goes or its first comes.
    if (held != filled && columns_[static_cast<std::size_t>(kContentColumn - column)].Get(row).empty())
        storedRows_ += std::size_t(filled) - std::size_t(held);
    return old;
}

void TPrgTable::SetRowCount(int32_t n)
{
    if (n == rowCount_)
        return;
    if (n < 1)
        n = 1;
    // Runs while rowCount_ is still the old count, so the check in SetFixedRows passes. Shrinking
    // to 2 rows with 3 fixed leaves 1 fixed and row 1 current.
    if (n <= fixedRows_)
        SetFixedRows(n - 1);
    rowCount_ = n;
    if (currentRow_ >= n)
        currentRow_ = n - 1;
}

void TPrgTable::SetFixedRows(int32_t n)
{
    if (n == fixedRows_)
        return;
    if (n >= rowCount_)
        throw KelvaroError(Texts::kFixedRowsError);
    fixedRows_ = n;
    currentRow_ = n;
}

void TPrgTable::SetCurrentRow(int32_t row)
{
    if (row < fixedRows_)
        row = fixedRows_;
    if (row > rowCount_ - 1)
        row = rowCount_ - 1;
    currentRow_ = row;
}

std::vector<std::string> TPrgTable::ColumnTexts(int32_t column) const
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(rowCount_));
    // Copied into strings, which outlast later writes, unlike GetCell's views.
    for (int32_t row = 0; row < rowCount_; ++row)
        texts.emplace_back(GetCell(column, row));
    return texts;
}
