#pragma once

#include "base/Cp1252.h"

#include <QString>
#include <string>

// Cell texts, captions and messages are Windows-1252 bytes; Qt shows and
// edits Unicode. Characters Windows-1252 cannot hold become "?".
inline QString ToQString(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

inline std::string ToCp1252(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}
