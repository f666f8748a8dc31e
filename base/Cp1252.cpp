#include "Cp1252.h"

#include "Cp1252Table.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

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
        table[byte] = EncodeUtf8(Cp1252Table::CodePointOf(static_cast<unsigned char>(byte)));
    return table;
}();

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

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

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendCp1252AsUtf8(out, text);
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        out += static_cast<char>(Cp1252Table::ByteOf(Cp1252Table::NextCodePoint(text, pos)).value_or('?'));
    return out;
}
