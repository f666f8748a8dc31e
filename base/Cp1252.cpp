#include "Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves
// undefined, which map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

constexpr char32_t CodePointOf(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    char32_t mapped = kHighControls[byte - 0x80];
    return mapped ? mapped : byte;
}

// The UTF-8 form of one byte; every code point above lies below U+10000.
struct TUtf8Bytes {
    std::array<char, kUtf8BytesPerCp1252Byte> bytes{};
    unsigned char size = 0;
};

constexpr TUtf8Bytes EncodeUtf8(char32_t cp)
{
    auto unit = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (cp < 0x80)
        return {{unit(cp)}, 1};
    if (cp < 0x800)
        return {{unit(0xC0 | (cp >> 6)), unit(0x80 | (cp & 0x3F))}, 2};
    return {{unit(0xE0 | (cp >> 12)), unit(0x80 | ((cp >> 6) & 0x3F)), unit(0x80 | (cp & 0x3F))}, 3};
}

constexpr std::array<TUtf8Bytes, 256> kUtf8Of = [] {
    std::array<TUtf8Bytes, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = EncodeUtf8(CodePointOf(static_cast<unsigned char>(byte)));
    return table;
}();

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

char ByteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (unsigned i = 0; i < kHighControls.size(); ++i) {
        char32_t mapped = kHighControls[i] ? kHighControls[i] : 0x80 + i;
        if (mapped == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Decodes one UTF-8 sequence at pos; a malformed byte counts as one "?".
char32_t NextCodePoint(const std::string& text, std::size_t& pos)
{
    auto byte = static_cast<unsigned char>(text[pos++]);
    if (byte < 0x80)
        return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0 || pos + extra > text.size())
        return U'?';
    char32_t cp = byte & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80)
            return U'?';
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    return cp;
}

} // namespace

char* WriteCp1252AsUtf8(char* out, std::string_view text)
{
    const char* pos = text.data();
    const char* const end = pos + text.size();
    // Cell texts are mostly ASCII, which passes unchanged eight bytes at a time.
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    for (uint64_t eight; end - pos >= 8; pos += 8, out += 8) {
        std::memcpy(&eight, pos, 8);
        if (eight & kHighBits)
            break;
        std::memcpy(out, &eight, 8);
    }
    for (; pos < end; ++pos) {
        if (IsAscii(*pos)) {
            *out++ = *pos;
            continue;
        }
        const TUtf8Bytes& utf8 = kUtf8Of[static_cast<unsigned char>(*pos)];
        std::memcpy(out, utf8.bytes.data(), utf8.bytes.size());
        out += utf8.size;
    }
    return out;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view text)
{
    const std::size_t start = out.size();
    out.resize(start + kUtf8BytesPerCp1252Byte * text.size());
    out.resize(static_cast<std::size_t>(WriteCp1252AsUtf8(out.data() + start, text) - out.data()));
}

std::string Cp1252ToUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    AppendCp1252AsUtf8(out, text);
    return out;
}

std::string Utf8ToCp1252(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        out += ByteOf(NextCodePoint(text, pos));
    return out;
}
