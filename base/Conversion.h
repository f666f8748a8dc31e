#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one rule by which cell texts, labels and spin fields become numbers:
// leading blanks, an optional sign and decimal digits, or a hexadecimal
// number after "$", "x", "X", "0x" or "0X". Throws with the untrimmed text.
int32_t TextToWord(std::string_view text);

// The same rule for a reader that takes a text that does not convert as
// no number at all rather than as an error (the spin fields).
std::optional<int32_t> TryTextToWord(std::string_view text);

// Shortest decimal form, "-" before a negative value.
std::string WordToText(int32_t word);
// The same written into `room`, for a reader that keeps no std::string.
using TWortZeichen = std::array<char, 11>;
std::string_view WordToChars(int32_t word, TWortZeichen& room);

// CountUp where the last digit is a 9.
void CountUpCarrying(std::string& decimal);
// The shortest decimal form of a number from 0 up made one more in place:
// "9" -> "10", "129" -> "130", without a conversion. Done every step of a
// run, so the usual case is inline.
inline void CountUp(std::string& decimal)
{
    if (!decimal.empty() && decimal.back() != '9')
        ++decimal.back();
    else
        CountUpCarrying(decimal);
}

// Changes only the letters a to z.
std::string UpperCase(std::string_view text);
