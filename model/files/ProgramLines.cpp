#include "ProgramLines.h"

#include "model/table/Address.h"
#include "model/table/Editing.h"
#include "FileErrors.h"
#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr char kCtrlZ = '\x1A';

// An upper bound of the rows a load makes: the lines before a Ctrl-Z that
// ends the file, the header line with them.
int32_t LinesUpToCtrlZ(std::string_view bytes)
{
    if (!bytes.empty() && bytes.front() == kCtrlZ)
        return 1;
    // Looked for as the rare byte it is, not at every line end.
    std::size_t ctrlZ = bytes.find(kCtrlZ);
    while (ctrlZ != std::string_view::npos && bytes[ctrlZ - 1] != '\n')
        ctrlZ = bytes.find(kCtrlZ, ctrlZ + 1);
    const std::string_view lines = bytes.substr(0, ctrlZ == std::string_view::npos ? ctrlZ : ctrlZ - 1);
    const auto count = std::count(lines.begin(), lines.end(), '\n') + 1;
    return static_cast<int32_t>(std::min<std::ptrdiff_t>(count, INT32_MAX));
}

} // namespace

bool TLineReader::AtEnd() const
{
    if (pos_ < bytes_.size())
        return bytes_[pos_] == kCtrlZ;
    return !cut_;
}

bool TLineReader::NextLineIsWhole() const
{
    return !cut_ || AtEnd() || bytes_.find('\n', pos_) != std::string_view::npos;
}

TSharedText TLineReader::ReadLine()
{
    // The header line too is read where a Ctrl-Z may end the file.
    if (AtEnd())
        return {};
    std::size_t end = std::min(bytes_.find('\n', pos_), bytes_.size());
    std::string_view text = bytes_.substr(pos_, end - pos_);
    pos_ = std::min(end + 1, bytes_.size());
    // Mostly the CR of a CR LF line end, the only one in the line.
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    if (text.find('\r') == std::string_view::npos)
        return text;
    std::string line(text);
    std::erase(line, '\r');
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
    table.ReserveRows(LinesUpToCtrlZ(bytes));
    WriteHeaderRow(table);
    table.SetRowCount(1);
    std::string label;
    while (!lines.AtEnd()) {
        table.SetRowCount(table.RowCount() + 1);
        int32_t row = table.RowCount() - 1;
        TSharedText line = readNextLine();
        // The labels count up from 900 until the addresses wrap around.
        if (row > 1 && AddressOfRow(row) > 0 && AddressOfRow(row - 1) > 0)
            CountUp(label);
        else
            label = AddressLabel(row);
        table.SetCell(kLabelColumn, row, label);
        table.SetCell(kContentColumn, row, std::move(line));
    }
    table.SetFixedRows(1);
}
