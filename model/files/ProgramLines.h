#pragma once

#include "model/table/SharedText.h"

#include <string>
#include <string_view>

class TPrgTable;

// Reads the lines of a program file held in memory: LF ends a line, every
// CR is dropped (before LF it belongs to the line end), a Ctrl-Z where a
// line would begin ends the file, and a last line without a line end counts.
class TLineReader {
public:
    // cut: reading the file failed after these bytes, so their end is not
    // the end of the file.
    TLineReader(std::string_view bytes, bool cut) : bytes_(bytes), cut_(cut) {}

    bool AtEnd() const;
    // Whether the next line lies whole within the bytes that were read.
    bool NextLineIsWhole() const;
    // At the end, the empty text.
    TSharedText ReadLine();

private:
    std::string_view bytes_;
    bool cut_;
    std::size_t pos_ = 0;
};

// Fills the table from a program file's bytes as loading does. readError is
// the system error code with which reading stopped after these bytes, or 0;
// it is raised where the reading would have met it.
void LoadLines(TPrgTable& table, std::string_view bytes, int readError);
