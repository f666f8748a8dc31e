/*
 * Cuts the bytes of a program file into lines and fills the table with them, one row per line
 * after the header. A read error does not discard what came before it: whole lines are still
 * stored, and the error is raised at the first line that it cut short.
 */
#include "ProgramLines.h"

#include "Editing.h"
#include "FileErrors.h"
#include "base/KelvaroError.h"
#include "PrgTable.h"

#include <algorithm>

namespace {
constexpr char kCtrlZ = '\x1A';
}

bool TLineReader::AtEnd() const
{
    if (pos_ < bytes_.size())
        return bytes_[pos_] == kCtrlZ;
    // After a read error the end of the bytes is not the end of the file, so the loop in LoadLines
    // goes on to the throw.
    return !cut_;
}

bool TLineReader::NextLineIsWhole() const
{
    return !cut_ || AtEnd() || bytes_.find('\n', pos_) != std::string_view::npos;
}

std::string TLineReader::ReadLine()
{
    // The header line too is read where a Ctrl-Z may end the file.
    if (AtEnd())
        return {};
    std::size_t end = std::min(bytes_.find('\n', pos_), bytes_.size());
    std::string line(bytes_.substr(pos_, end - pos_));
    std::erase(line, '\r');
    // A last line without a line feed ends at the size, and end + 1 would lie beyond it.
    pos_ = std::min(end + 1, bytes_.size());
    return line;
}

void LoadLines(TPrgTable& table, std::string_view bytes, int readError)
{
    TLineReader lines(bytes, readError != 0);
    auto readNextLine = [&] {
        if (!lines.NextLineIsWhole())
            throw KelvaroError(FileErrors::IoErrorMessage(readError));
        return lines.ReadLine();
    };
    readNextLine(); // the header line, whatever it holds
    WriteHeaderRow(table);
    // Also brings the fixed rows down to 0, hence the SetFixedRows(1) after the loop.
    table.SetRowCount(1);
    while (!lines.AtEnd()) {
        table.SetRowCount(table.RowCount() + 1);
        int32_t row = table.RowCount() - 1;
        std::string line = readNextLine();
        table.SetCell(kLabelColumn, row, AddressLabel(row));
        table.SetCell(kContentColumn, row, line);
    }
    table.SetFixedRows(1);
}
