#pragma once

#include "model/table/PrgTable.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Everything a table holds in rows 0 to rows - 1, shown or hidden, so a test
// can compare a whole table or assert that an operation changed nothing.
struct TableState {
    int32_t rowCount = 0;
    int32_t fixedRows = 0;
    int32_t currentRow = 0;
    std::vector<std::string> labels;
    std::vector<std::string> contents;

    bool operator==(const TableState&) const = default;
};

inline TableState StateOf(const TPrgTable& table, int32_t rows = 12)
{
    TableState state{table.RowCount(), table.FixedRows(), table.CurrentRow(), {}, {}};
    for (int32_t row = 0; row < rows; ++row) {
        state.labels.emplace_back(table.GetCell(0, row));
        state.contents.emplace_back(table.GetCell(1, row));
    }
    return state;
}

// The "Inhalt" texts of the shown rows below the header.
inline std::vector<std::string> ShownContents(const TPrgTable& table)
{
    std::vector<std::string> texts = table.ColumnTexts(1);
    texts.erase(texts.begin());
    return texts;
}

inline std::vector<std::string> ShownLabels(const TPrgTable& table)
{
    std::vector<std::string> texts = table.ColumnTexts(0);
    texts.erase(texts.begin());
    return texts;
}

inline std::ostream& operator<<(std::ostream& out, const TableState& state)
{
    out << "RowCount " << state.rowCount << ", FixedRows " << state.fixedRows << ", CurrentRow "
        << state.currentRow << "\n";
    for (std::size_t row = 0; row < state.labels.size(); ++row)
        out << "  " << row << ": [" << state.labels[row] << "] [" << state.contents[row] << "]\n";
    return out;
}
