#pragma once

#include "SharedText.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The two columns of the program table.
inline constexpr int32_t kLabelColumn = 0;   // "HS": the address labels
inline constexpr int32_t kContentColumn = 1; // "Inhalt": commands, operands, variables

// The program table: memory and program text at once. Two text columns
// ("HS" labels and "Inhalt" contents); row r >= 1 is address r + 899.
// Texts live in a sparse store that does not depend on RowCount, so rows
// beyond the shown ones keep their texts and can be read and written.
class TPrgTable {
public:
    int32_t RowCount() const { return rowCount_; }
    int32_t FixedRows() const { return fixedRows_; }
    int32_t CurrentRow() const { return currentRow_; }

    // Empty for a row that was never written; throws for a negative row.
    // The reference lasts until the cell is written.
    const std::string& GetCell(int32_t column, int32_t row) const { return GetText(column, row).Str(); }
    // The same text as a value that can be kept and stored again without a copy.
    const TSharedText& GetText(int32_t column, int32_t row) const;
    void SetCell(int32_t column, int32_t row, TSharedText text);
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
    std::size_t StoredRows() const { return store_.size(); }

private:
    using Row = std::array<TSharedText, kContentColumn + 1>;

    static void CheckRow(int32_t row);

    int32_t rowCount_ = 5;
    int32_t fixedRows_ = 1;
    int32_t currentRow_ = 1;
    std::unordered_map<int32_t, Row> store_;
};
