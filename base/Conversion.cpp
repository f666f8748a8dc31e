#include "Conversion.h"

#include "KelvaroError.h"
#include "Texts.h"

#include <charconv>
#include <optional>

namespace {

[[noreturn]] void ThrowNotAnInteger(std::string_view text)
{
    throw KelvaroError(Filled(Texts::kNotAnInteger.View(), text));
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<int32_t> ParseHex(std::string_view text, std::size_t pos)
{
    if (pos == text.size())
        return std::nullopt;
    uint32_t value = 0;
    for (; pos < text.size(); ++pos) {
        int digit = HexDigit(text[pos]);
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseDecimal(std::string_view text, std::size_t pos, bool negative)
{
    if (pos == text.size())
        return std::nullopt;
    uint32_t value = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c < '0' || c > '9' || value > 214748364u)
            return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<int32_t>(negative ? 0u - value : value);
}

bool IsHexPrefix(std::string_view text, std::size_t pos, std::size_t& digitsAt)
{
    char c = text[pos];
    if (c == '$' || c == 'x' || c == 'X') {
        digitsAt = pos + 1;
        return true;
    }
    if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        digitsAt = pos + 2;
        return true;
    }
    return false;
}

} // namespace

std::optional<int32_t> TryTextToWord(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;
    char first = text[pos];
    if (first == '-' || first == '+')
        return ParseDecimal(text, pos + 1, first == '-');
    std::size_t digitsAt = 0;
    if (IsHexPrefix(text, pos, digitsAt))
        return ParseHex(text, digitsAt);
    return ParseDecimal(text, pos, false);
}

int32_t TextToWord(std::string_view text)
{
    std::optional<int32_t> word = TryTextToWord(text);
    if (!word)
        ThrowNotAnInteger(text);
    return *word;
}

std::string WordToText(int32_t word)
{
    TWortZeichen room;
    return std::string(WordToChars(word, room));
}

std::string_view WordToChars(int32_t word, TWortZeichen& room)
{
    // Eleven characters hold every word, so to_chars cannot fail.
    const auto written = std::to_chars(room.data(), room.data() + room.size(), word);
    return {room.data(), static_cast<std::size_t>(written.ptr - room.data())};
}

void CountUpCarrying(std::string& decimal)
{
    for (auto digit = decimal.rbegin(); digit != decimal.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    decimal.insert(0, 1, '1');
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
