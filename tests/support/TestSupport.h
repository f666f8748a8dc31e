#pragma once

// Small helpers shared by the test suites and the benchmark.

#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace coretest {

// Windows-1252 texts of the messages (spelled out here, independently of the
// constants in the code under test).
inline const std::string kUe = "\xFC"; // ü
inline std::string NotAnInteger(const std::string& text)
{
    return "'" + text + "' ist kein g\xFC" "ltiger Integerwert";
}
inline std::string IndexError(long long row)
{
    return "Listenindex \xFC" "berschreitet das Maximum (" + std::to_string(row) + ")";
}
inline const std::string kFixedRowsError =
    "Die Anzahl fester Zeilen mu\xDF kleiner als die Zeilenanzahl sein";
inline const std::string kDivisionByZero = "Division durch Null";
inline const std::string kIntegerOverflow = "Integer\xFC" "berlauf";

// Row of an HS address, computed on machine words (row = address - 899 mod 2^32).
inline int32_t RowOf(int32_t address)
{
    return static_cast<int32_t>(static_cast<uint32_t>(address) - 899u);
}

// Runs the action and returns the message of the KelvaroError it raises,
// or "(no error)" when it raises none.
inline std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const KelvaroError& error) {
        return error.Message();
    }
    return "(no error)";
}

// A table laid out as after the creation handler plus a program: header texts
// "HS"/"Inhalt" in row 0, the labels 900, 901, ... in column 0 and the given
// texts in column 1 from address 900 on. RowCount is header + cells.
inline void LoadCells(TPrgTable& table, const std::vector<std::string>& cells)
{
    table.SetCell(0, 0, "HS");
    table.SetCell(1, 0, "Inhalt");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto row = static_cast<int32_t>(i + 1);
        table.SetCell(0, row, std::to_string(row + 899));
        table.SetCell(1, row, cells[i]);
    }
    table.SetRowCount(static_cast<int32_t>(cells.size()) + 1);
}

} // namespace coretest
