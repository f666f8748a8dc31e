#pragma once

#include "base/Cp1252.h"

#include <QString>
#include <string>
#include <string_view>

// Cell texts, captions and messages are Windows-1252 bytes; Qt shows and
// edits Unicode. Characters Windows-1252 cannot hold become "?".
inline QString ToQString(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// What a cell of the table or the protocol shows of its text: no column is
// wide enough for more than the first kShownLength characters, and laying
// out a text of 1 MB for each cell held the window for seconds at every
// repaint. The cell keeps its whole text, and its editor shows it.
inline constexpr std::size_t kShownLength = 1000;
inline QString ShownText(std::string_view cp1252)
{
    return ToQString(cp1252.size() > kShownLength ? cp1252.substr(0, kShownLength) : cp1252);
}

inline std::string ToCp1252(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}
