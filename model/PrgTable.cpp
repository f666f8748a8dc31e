/*
 * Keeps the texts of a row, both columns together, as one entry in a hash map and drops the entry
 * once both are empty. The row counts and the current row are held apart from that map, so
 * shrinking the table erases no text. The setters leave at least one row and fewer fixed rows than
 * rows.
 */
#include "PrgTable.h"

#include "base/KelvaroError.h"
#include "base/Texts.h"

#include <utility>

namespace {
// Lets GetText return a reference for a row without an entry, so that reading never inserts one.
const TSharedText kEmpty;
}

void TPrgTable::CheckRow(int32_t row)
{
    if (row >= 0)
        return;
    throw KelvaroError(Filled(Texts::kListIndexError.View(), std::to_string(row)));
}

const TSharedText& TPrgTable::GetText(int32_t column, int32_t row) const
{
    CheckRow(row);
    auto it = store_.find(row);
    return it == store_.end() ? kEmpty : it->second[column];
}

void TPrgTable::SetCell(int32_t column, int32_t row, TSharedText text)
{
    CheckRow(row);
    if (text.empty()) {
        // Emptying never allocates: a row without entry already reads as "".
        auto it = store_.find(row);
        if (it == store_.end())
            return;
        it->second[column] = {};
        // kContentColumn - column is the other column: 1 for 0, 0 for 1.
        if (it->second[kContentColumn - column].empty())
            store_.erase(it);
        return;
    }
    store_[row][column] = std::move(text);
}

TSharedText TPrgTable::ReplaceCell(int32_t column, int32_t row, TSharedText text)
{
    CheckRow(row);
    auto it = store_.find(row);
    if (it == store_.end()) {
        if (!text.empty())
            store_[row][column] = std::move(text);
        return {};
    }
    TSharedText old = std::exchange(it->second[column], std::move(text));
    // Both columns are checked, since the new text may be empty or not.
    if (it->second[kLabelColumn].empty() && it->second[kContentColumn].empty())
        store_.erase(it);
    return old;
}

void TPrgTable::SetRowCount(int32_t n)
{
    if (n == rowCount_)
        return;
    if (n < 1)
        n = 1;
    // Runs while rowCount_ still has the old, larger value, so SetFixedRows cannot throw here.
    // With 5 rows, 3 of them fixed, a new count of 2 leaves 1 fixed row.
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
    for (int32_t row = 0; row < rowCount_; ++row)
        texts.push_back(GetCell(column, row));
    return texts;
}
