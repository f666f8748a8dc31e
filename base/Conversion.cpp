/*
 * Converts between signed 32-bit words and their text, independent of the locale. TryTextToWord
 * does the reading and gives nothing for bad text; TextToWord turns that into a KelvaroError.
 * WordToChars does the writing into the caller's buffer, and WordToText copies its result into a
 * string.
 */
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

// The digits from pos to the end as one unsigned number of the base, or
// nothing when any other character stands there or the number is too big.
std::optional<uint32_t> ParseDigits(std::string_view text, std::size_t pos, int base)
{
    // An unsigned target lets from_chars accept no sign, so "--5" and "$-1" fail, as does a prefix
    // without digits.
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + pos, end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int32_t> ParseHex(std::string_view text, std::size_t pos)
{
    const std::optional<uint32_t> value = ParseDigits(text, pos, 16);
    if (!value)
        return std::nullopt;
    // All 32 bits are allowed, so $FFFFFFFF reads as -1.
    return static_cast<int32_t>(*value);
}

std::optional<int32_t> ParseDecimal(std::string_view text, std::size_t pos, bool negative)
{
    const std::optional<uint32_t> value = ParseDigits(text, pos, 10);
    // The negative side reaches one further: -2147483648 is a word, 2147483648 is not. Negating
    // while unsigned avoids a signed overflow there.
    if (!value || *value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<int32_t>(negative ? 0u - *value : *value);
}

// Needs pos inside the text. "$1F", "x1F" and "0x1F" all lead to the digits "1F".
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
    // A sign leads straight to decimal, so "-$10" gives nothing.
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

// The view points into room and is valid only while room lives unchanged.
std::string_view WordToChars(int32_t word, TWortZeichen& room)
{
    // Eleven characters hold every word, so to_chars cannot fail.
    const auto written = std::to_chars(room.data(), room.data() + room.size(), word);
    return {room.data(), static_cast<std::size_t>(written.ptr - room.data())};
}

// Works on the digits themselves, so length sets no limit: "199" becomes "200", "999" becomes
// "1000", and an empty text "1".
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
    // Only a to z change; bytes of other letters, such as umlauts, stay as they are.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
