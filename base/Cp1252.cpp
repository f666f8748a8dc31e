#include "Cp1252.h"

#include "Cp1252Table.h"
#include "VisibleText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// What one byte becomes, in room for the longest form of its conversion.
template <std::size_t N>
struct TForm {
    std::array<char, N> bytes{};
    unsigned char size = 0;
};

// The UTF-8 form of one byte; every code point above lies below U+10000.
constexpr TForm<kUtf8BytesPerCp1252Byte> EncodeUtf8(char32_t cp)
{
    auto unit = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (cp < 0x80)
        return {{unit(cp)}, 1};
    if (cp < 0x800)
        return {{unit(0xC0 | (cp >> 6)), unit(0x80 | (cp & 0x3F))}, 2};
    return {{unit(0xE0 | (cp >> 12)), unit(0x80 | ((cp >> 6) & 0x3F)), unit(0x80 | (cp & 0x3F))}, 3};
}

// A control as "\x1B", any other character as its UTF-8 form.
constexpr TForm<kVisibleUtf8BytesPerCp1252Byte> EncodeVisibly(char32_t cp)
{
    if (VisibleText::IsControl(cp)) {
        const auto control = VisibleText::ControlForm(cp);
        return {{control[0], control[1], control[2], control[3]}, static_cast<unsigned char>(control.size())};
    }
    const TForm<kUtf8BytesPerCp1252Byte> utf8 = EncodeUtf8(cp);
    return {{utf8.bytes[0], utf8.bytes[1], utf8.bytes[2]}, utf8.size};
}
// The forms above fill their rooms byte by byte.
static_assert(kUtf8BytesPerCp1252Byte == 3 && VisibleText::kControlFormSize == 4 && kVisibleUtf8BytesPerCp1252Byte == 4);

template <std::size_t N>
constexpr std::array<TForm<N>, 256> FormsOfAllBytes(TForm<N> (*encode)(char32_t))
{
    std::array<TForm<N>, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = encode(Cp1252Table::CodePointOf(static_cast<unsigned char>(byte)));
    return table;
}

constexpr uint64_t kHighBits = 0x8080808080808080u;
constexpr uint64_t EachByte(unsigned char value) { return 0x0101010101010101u * value; }

// The plain conversion leaves ASCII as it is.
struct TPlain {
    static constexpr std::array<TForm<kUtf8BytesPerCp1252Byte>, 256> kForms = FormsOfAllBytes(EncodeUtf8);
    static bool Unchanged(char c) { return static_cast<unsigned char>(c) < 0x80; }
    static uint64_t Changes(uint64_t eight) { return eight & kHighBits; }
};

// The visible one leaves ASCII from the blank to the tilde as it is: the
// bytes that one more gives the high bit (DEL and the high bytes but 0xFF)
// and those that 0x20 less does (C0 and 0xA0 to 0xFF) are changed. A carry
// or borrow between bytes only follows a byte that is caught itself.
struct TVisible {
    static constexpr std::array<TForm<kVisibleUtf8BytesPerCp1252Byte>, 256> kForms = FormsOfAllBytes(EncodeVisibly);
    static bool Unchanged(char c) { return c >= 0x20 && c < 0x7F; }
    static uint64_t Changes(uint64_t eight) { return ((eight + EachByte(0x01)) | (eight - EachByte(0x20))) & kHighBits; }
};

// Cell texts are mostly ASCII, which passes unchanged sixteen bytes at a
// time, then eight: two words to a test keep the visible test as fast.
template <typename Conversion>
void PassUnchanged(const char*& pos, const char* end, char*& out)
{
    for (uint64_t first, second; end - pos >= 16; pos += 16, out += 16) {
        std::memcpy(&first, pos, 8);
        std::memcpy(&second, pos + 8, 8);
        if (Conversion::Changes(first) | Conversion::Changes(second))
            return;
        std::memcpy(out, pos, 16);
    }
    for (uint64_t eight; end - pos >= 8; pos += 8, out += 8) {
        std::memcpy(&eight, pos, 8);
        if (Conversion::Changes(eight))
            return;
        std::memcpy(out, &eight, 8);
    }
}

template <typename Conversion>
char* WriteConverted(char* out, std::string_view text)
{
    const char* pos = text.data();
    const char* const end = pos + text.size();
    // Most fields of a protocol are shorter: numbers.
    if (text.size() >= 8)
        PassUnchanged<Conversion>(pos, end, out);
    for (; pos < end; ++pos) {
        if (Conversion::Unchanged(*pos)) {
            *out++ = *pos;
            continue;
        }
        const auto& form = Conversion::kForms[static_cast<unsigned char>(*pos)];
        std::memcpy(out, form.bytes.data(), form.bytes.size());
        out += form.size;
    }
    return out;
}

} // namespace

char* WriteCp1252AsUtf8(char* out, std::string_view text)
{
    return WriteConverted<TPlain>(out, text);
}

char* WriteCp1252AsVisibleUtf8(char* out, std::string_view text)
{
    return WriteConverted<TVisible>(out, text);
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

std::string Cp1252ToVisibleUtf8(std::string_view text)
{
    std::string out(kVisibleUtf8BytesPerCp1252Byte * text.size(), '\0');
    out.resize(static_cast<std::size_t>(WriteCp1252AsVisibleUtf8(out.data(), text) - out.data()));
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
