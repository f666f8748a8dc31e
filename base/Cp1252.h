#pragma once

#include <string>
#include <string_view>

// Cell texts, file bytes and messages are Windows-1252; the screen and the
// terminal speak UTF-8. Characters that Windows-1252 cannot hold become "?".
std::string Cp1252ToUtf8(const std::string& text);
std::string Utf8ToCp1252(const std::string& text);
// Appends the UTF-8 form of the Windows-1252 text to out.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);
