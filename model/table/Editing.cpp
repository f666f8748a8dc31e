/*
 * Edits the program table: grows it, pastes lines, clears it, and inserts or deletes rows in
 * pairs. Row 0 is the header, so pairs begin on odd rows: 1 and 2, 3 and 4. Inserting and deleting
 * shift contents only, while labels stay put because a label names the row's address. Rows past
 * RowCount keep their stored texts, so a text must be emptied before its row is hidden if it is
 * not to reappear on growth.
 */
#include "Editing.h"

#include "Address.h"
#include "PrgTable.h"
#include "base/Conversion.h"
#include "base/Texts.h"

#include <algorithm>
#include <utility>

namespace {

bool HasContent(const TPrgTable& table, int32_t row)
{
    return !table.GetCell(kContentColumn, row).empty();
}

// Shared, not copied: a long text moves in constant time, and the source
// stays valid whatever the store does while the target is written.
void MoveContent(TPrgTable& table, int32_t from, int32_t to)
{
    table.SetCell(kContentColumn, to, table.GetText(kContentColumn, from));
}

// The label of a new row continues the old last row's label, so a label
// that is no number stops the growth with the conversion error.
void LabelAfter(TPrgTable& table, int32_t row)
{
    int32_t previous = TextToWord(table.GetCell(kLabelColumn, row - 1));
    // Added as unsigned, so the highest word wraps around instead of overflowing a signed integer,
    // which is undefined.
    table.SetCell(kLabelColumn, row, WordToText(static_cast<int32_t>(static_cast<uint32_t>(previous) + 1u)));
}

void AddLabelledRow(TPrgTable& table)
{
    table.SetRowCount(table.RowCount() + 1);
    int32_t last = table.RowCount() - 1;
    table.SetCell(kLabelColumn, last, AddressLabel(last));
}

// The first line of text, and where the next one begins.
std::pair<std::string_view, std::size_t> FirstLine(std::string_view text)
{
    // Without a line break, find_first_of gives npos, and min turns it into the text's length. For
    // "A\r\nB" end is 1 and next becomes 3, the B.
    std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    std::size_t next = end + 1;
    if (end < text.size() && text[end] == '\r' && next < text.size() && text[next] == '\n')
        ++next;
    return {text.substr(0, end), std::min(next, text.size())};
}

void GrowByTwoLabelledRows(TPrgTable& table)
{
    table.SetRowCount(table.RowCount() + 2);
    int32_t n = table.RowCount();
    // In this order, since the second label is counted up from the first.
    LabelAfter(table, n - 2);
    LabelAfter(table, n - 1);
}

} // namespace

std::string AddressLabel(int32_t row)
{
    return WordToText(AddressOfRow(row));
}

void WriteHeaderRow(TPrgTable& table)
{
    table.SetCell(kLabelColumn, 0, Texts::kLabelHeader);
    table.SetCell(kContentColumn, 0, Texts::kContentHeader);
}

void LabelAddresses(TPrgTable& table)
{
    WriteHeaderRow(table);
    for (int32_t row = 1; row < table.RowCount(); ++row)
        table.SetCell(kLabelColumn, row, AddressLabel(row));
}

void GrowIfLastRowFilled(TPrgTable& table)
{
    if (HasContent(table, table.RowCount() - 1))
        AddLabelledRow(table);
}

void FillRowsWithLines(TPrgTable& table, std::string_view text)
{
    for (int32_t row = table.CurrentRow(); !text.empty(); ++row) {
        auto [line, next] = FirstLine(text);
        // The current row lies below RowCount and row rises by one, so one added row is enough
        // each time.
        if (row == table.RowCount())
            AddLabelledRow(table);
        table.SetCell(kContentColumn, row, line);
        text.remove_prefix(next);
    }
}

void ClearProgram(TPrgTable& table)
{
    for (int32_t row = 1; row < table.RowCount(); ++row)
        table.SetCell(kContentColumn, row, "");
    table.SetRowCount(5);
}

int32_t PairToInsert(const TPrgTable& table)
{
    int32_t current = table.CurrentRow();
    // Row 3 gives 3, row 4 gives 5.
    return current % 2 != 0 ? current : current + 1;
}

int32_t PairToDelete(const TPrgTable& table)
{
    int32_t current = table.CurrentRow();
    return current % 2 != 0 ? current : current - 1;
}

void DeleteTwoRows(TPrgTable& table)
{
    int32_t p = PairToDelete(table);
    if (p >= table.RowCount() - 2) {
        table.SetCell(kContentColumn, p, "");
        table.SetRowCount(p + 1);
        return;
    }
    // Upwards from p, so each text is read before its row is overwritten. With 7 rows and p = 3,
    // row 5 moves to 3 and row 6 to 4; then 5 and 6 are emptied and hidden.
    for (int32_t k = p; k <= table.RowCount() - 3; ++k)
        MoveContent(table, k + 2, k);
    int32_t n = table.RowCount();
    table.SetCell(kLabelColumn, n - 2, "");
    table.SetCell(kLabelColumn, n - 1, "");
    table.SetCell(kContentColumn, n - 2, "");
    table.SetCell(kContentColumn, n - 1, "");
    table.SetRowCount(n - 2);
}

void InsertTwoRows(TPrgTable& table)
{
    int32_t p = PairToInsert(table);
    int32_t n = table.RowCount();
    // The shift overwrites the last two rows, so the table grows only when one of them holds text.
    if (HasContent(table, n - 2) || HasContent(table, n - 1))
        GrowByTwoLabelledRows(table);
    // From the bottom up, or a text would be overwritten before it moved. With 7 rows and p = 3,
    // row 4 moves to 6 and row 3 to 5.
    for (int32_t k = table.RowCount() - 1; k >= p + 2; --k)
        MoveContent(table, k - 2, k);
    table.SetCell(kContentColumn, p, "");
    table.SetCell(kContentColumn, p + 1, "");
}

int32_t LastProgramRow(const TPrgTable& table)
{
    int32_t last = table.RowCount() - 1;
    while (last > 0 && !HasContent(table, last))
        --last;
    return std::max(last, 0);
}
