#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Cell texts, file bytes and messages are Windows-1252; the screen and the
// terminal speak UTF-8. Characters that Windows-1252 cannot hold become "?".
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text);
// Appends the UTF-8 form of the Windows-1252 text to out.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);

// The most bytes the UTF-8 form of one Windows-1252 byte takes.
inline constexpr std::size_t kUtf8BytesPerCp1252Byte = 3;
// Writes the UTF-8 form of the text from out on, where there is room for
// kUtf8BytesPerCp1252Byte bytes per byte of text; returns the end written.
char* WriteCp1252AsUtf8(char* out, std::string_view text);

// The same with every control character shown as "\x1B" (VisibleText.h):
// the form of every text kelvaro-run prints, CSV aside, and of the
// window's protocol copy. Plain ASCII passes as fast as above.
inline constexpr std::size_t kVisibleUtf8BytesPerCp1252Byte = 4;
char* WriteCp1252AsVisibleUtf8(char* out, std::string_view text);
std::string Cp1252ToVisibleUtf8(std::string_view text);
