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

// Decodes one UTF-8 sequence at pos and moves pos past it; a malformed
// sequence gives kMalformed and moves pos past its lead byte and any
// continuation bytes that fit.
constexpr char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto byte = static_cast<unsigned char>(text[pos++]);
    if (byte < 0x80)
        return byte;
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0 || pos + extra > text.size())
        return kMalformed;
    char32_t cp = byte & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80)
            return kMalformed;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    return cp;
}

} // namespace Cp1252Table
