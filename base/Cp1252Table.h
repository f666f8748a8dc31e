#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The Windows-1252 code page, usable when the program is compiled: the
// conversions at run time and the texts converted at compile time share it.
namespace Cp1252Table {

// Code points of 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves
// undefined, which map to the C1 control of the same value.
inline constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

constexpr char32_t CodePointOf(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped ? mapped : byte;
}

// The byte that holds the code point; none when Windows-1252 has no such
// character.
constexpr std::optional<unsigned char> ByteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte)
        if (CodePointOf(static_cast<unsigned char>(byte)) == cp)
            return static_cast<unsigned char>(byte);
    return std::nullopt;
}

// What NextCodePoint gives for a malformed sequence; no character has it.
inline constexpr char32_t kMalformed = 0xFFFFFFFF;

// How many continuation bytes a lead byte takes; 0 for a byte that leads
// no well-formed sequence (C0, C1 and F5 to FF lead only overlong forms
// or code points beyond Unicode).
constexpr int ContinuationsAfter(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}

// Decodes one UTF-8 sequence at pos and moves pos past it. Only the
// well-formed sequences of the Unicode standard count: no overlong form, no
// surrogate, nothing above U+10FFFF. A malformed sequence gives kMalformed
// and moves pos past its longest start that a well-formed one could have,
// at least one byte, as the standard's replacement practice counts them.
constexpr char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto byte = static_cast<unsigned char>(text[pos++]);
    if (byte < 0x80)
        return byte;
    const int extra = ContinuationsAfter(byte);
    if (extra == 0)
        return kMalformed;
    // The second byte's range is narrower after E0, ED, F0 and F4.
    unsigned char lowest = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
    unsigned char highest = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
    char32_t cp = byte & (0x3F >> extra);
    for (int i = 0; i < extra; ++i, lowest = 0x80, highest = 0xBF) {
        if (pos == text.size())
            return kMalformed;
        const auto next = static_cast<unsigned char>(text[pos]);
        if (next < lowest || next > highest)
            return kMalformed;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    return cp;
}

} // namespace Cp1252Table
