// TextToWord, WordToText and upper-casing.

#include "TestSupport.h"

#include "base/Conversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace coretest;

namespace {

// One text and the word it must give. The lambda at the end of the table makes name a part of the
// test's name, so it must be unique within the table and hold only letters, digits and
// underscores; signs and blanks are therefore spelled out.
struct Accepted {
    const char* name;
    std::string text;
    int32_t value;
};

class TextToWordAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(TextToWordAccepts, Text)
{
    EXPECT_EQ(TextToWord(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// Blanks may lead, then comes either a decimal number with at most one sign or a hex number after
// $, x, X, 0x or 0X. Hex digits give the 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is
// INT32_MIN, while $1F is 1 * 16 + 15 = 31. Leading zeros do not count towards the length:
// $0FFFFFFFF has nine digits and still fits.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToWordAccepts,
    ::testing::Values(
        Accepted{"Zero", "0", 0},
        Accepted{"Five", "5", 5},
        Accepted{"LeadingBlank", " 5", 5},
        Accepted{"LeadingBlanks", "     5", 5},
        Accepted{"Plus", "+5", 5},
        Accepted{"Minus", "-5", -5},
        Accepted{"BlanksThenMinus", "  -5", -5},
        Accepted{"MinusZero", "-0", 0},
        Accepted{"PlusZero", "+0", 0},
        Accepted{"LeadingZeros", "007", 7},
        Accepted{"ZeroZero", "00", 0},
        Accepted{"MinusLeadingZeros", "-007", -7},
        Accepted{"Dollar1F", "$1F", 31},
        Accepted{"x1F", "x1F", 31},
        Accepted{"X1F", "X1F", 31},
        Accepted{"zero_x_lower", "0x1f", 31},
        Accepted{"zero_X_upper", "0X1F", 31},
        Accepted{"DollarLowerDigits", "$ff", 255},
        Accepted{"DollarMixedDigits", "$aBcD", 0xABCD},
        Accepted{"BlankThenHex", " $1F", 31},
        Accepted{"Dollar0", "$0", 0},
        Accepted{"x0", "x0", 0},
        Accepted{"zero_x_0", "0x0", 0},
        Accepted{"DollarMinusOne", "$FFFFFFFF", -1},
        Accepted{"DollarMinInt", "$80000000", INT32_MIN},
        Accepted{"DollarMaxInt", "$7FFFFFFF", INT32_MAX},
        Accepted{"DollarLeadingZerosDontCount", "$000000001F", 31},
        Accepted{"DollarNineDigitsWithLeadingZero", "$0FFFFFFFF", -1},
        Accepted{"MaxInt", "2147483647", INT32_MAX},
        Accepted{"MinInt", "-2147483648", INT32_MIN},
        Accepted{"PlusMaxInt", "+2147483647", INT32_MAX},
        Accepted{"MaxIntLeadingZeros", "0002147483647", INT32_MAX},
        Accepted{"Address", "900", 900},
        Accepted{"MinusAddress", "-900", -900}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    std::string text;
};

// The empty class gives these cases a suite of their own, as the same parameter type cannot serve
// both tables.
class TextToWordRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(TextToWordRefuses, TextWithTheMessageNamingTheWholeText)
{
    const std::string& text = GetParam().text;
    // The message is built from the text as passed in, so a conversion that reported a trimmed or
    // shortened text would fail here.
    EXPECT_EQ(ErrorOf([&] { TextToWord(text); }), NotAnInteger(text)) << "'" << text << "'";
}

// These rows mark the borders of the accepted forms. Blanks are skipped only in front, and a tab
// is not a blank. A sign and a hex prefix exclude each other. Decimal values must fit a signed
// word, so 2147483648 is refused although the same bits are accepted as $80000000. The literal for
// the non-breaking space is split because the 5 would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToWordRefuses,
    ::testing::Values(
        Refused{"Empty", ""},
        Refused{"Blank", " "},
        Refused{"Blanks", "   "},
        Refused{"TrailingBlank", "5 "},
        Refused{"BlanksAround", " 5 "},
        Refused{"MinusBlank", "- 5"},
        Refused{"PlusBlank", "+ 5"},
        Refused{"MinusDollar", "-$1F"},
        Refused{"PlusDollar", "+$1F"},
        Refused{"MinusX", "-0x1F"},
        Refused{"MinusOnly", "-"},
        Refused{"PlusOnly", "+"},
        Refused{"TwoSigns", "--5"},
        Refused{"PlusMinus", "+-5"},
        Refused{"DollarOnly", "$"},
        Refused{"x_only", "x"},
        Refused{"zero_x_only", "0x"},
        Refused{"zero_X_only", "0X"},
        Refused{"DollarBlank", "$ 1F"},
        Refused{"DollarTrailingBlank", "$1F "},
        Refused{"DollarBadDigit", "$1G"},
        Refused{"zero_x_BadDigit", "0x1g"},
        Refused{"DollarSign", "$-1"},
        Refused{"DollarPlus", "$+1"},
        Refused{"xMinus", "x-1"},
        Refused{"TwoZerosThenX", "00x1F"},
        Refused{"DollarDollar", "$$1"},
        Refused{"MaxIntPlusOne", "2147483648"},
        Refused{"MinIntMinusOne", "-2147483649"},
        Refused{"TenDigits", "4294967295"},
        Refused{"ElevenDigits", "21474836470"},
        Refused{"ManyDigits", "99999999999999999999"},
        Refused{"DollarNineDigits", "$100000000"},
        Refused{"DollarNineF", "$FFFFFFFFF"},
        Refused{"DecimalPoint", "1.5"},
        Refused{"DecimalComma", "1,5"},
        Refused{"Exponent", "1e3"},
        Refused{"LetterAfterDigits", "5a"},
        Refused{"HexWithoutPrefix", "1F"},
        Refused{"TabBeforeDigits", "\t5"},
        Refused{"BlankTabBeforeDigits", " \t5"},
        Refused{"NewlineAfterDigits", "5\n"},
        Refused{"NonBreakingSpace", "\xA0" "5"},
        Refused{"Umlaut", "\xFC"},
        Refused{"Header", "Inhalt"},
        Refused{"Command", "MOV 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToWord, MessageIsExactWindows1252)
{
    // The expected texts are written out byte by byte here, which also pins the wording that the
    // table above takes from NotAnInteger. 0xFC is ü in Windows-1252.
    EXPECT_EQ(ErrorOf([] { TextToWord(""); }), "'' ist kein g\xFC" "ltiger Integerwert");
    EXPECT_EQ(ErrorOf([] { TextToWord(" x "); }), "' x ' ist kein g\xFC" "ltiger Integerwert");
    EXPECT_EQ(ErrorOf([] { TextToWord("abc"); }), "'abc' ist kein g\xFC" "ltiger Integerwert"); // not upper-cased
}

struct WordText {
    int32_t word;
    const char* text;
};

TEST(WordToText, ShortestDecimalWithMinusBeforeNegatives)
{
    // INT32_MIN is the hard case: its magnitude 2147483648 does not fit int32_t, so simply
    // negating the word before writing its digits would overflow. -2147483647 is its neighbour,
    // which can be negated.
    const WordText cases[] = {
        {0, "0"},     {5, "5"},       {-5, "-5"},         {10, "10"},         {-1, "-1"},
        {900, "900"}, {1000, "1000"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
        {-2147483647, "-2147483647"},
    };
    for (const WordText& c : cases) {
        EXPECT_EQ(WordToText(c.word), c.text);
        EXPECT_EQ(TextToWord(WordToText(c.word)), c.word); // round trip
    }
}

TEST(CountUp, GivesTheNextNumbersShortestDecimal)
{
    // CountUp changes the text in place. The numbers cover a plain step (8 to 9), a carry that
    // stops inside (129 to 130) and one that adds a digit (999 to 1000). The last is 2147483646
    // because n + 1 below must still fit int32_t.
    for (int32_t n : {0, 1, 8, 9, 10, 99, 129, 899, 999, 1009, 99999, 2147483646}) {
        std::string text = WordToText(n);
        CountUp(text);
        EXPECT_EQ(text, WordToText(n + 1)) << n;
    }
}

TEST(UpperCase, ChangesOnlyTheLettersAToZ)
{
    // The row with a NUL needs the length 3 in its constructor, as "a\0b" would otherwise end
    // after the a. In "gr\xFC\xDF" "e" the literal is split because e is a hex digit and would
    // join the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"ABCXYZ", "ABCXYZ"},
        {"mov 0", "MOV 0"},
        {"0123456789 +-$", "0123456789 +-$"},
        {"@[`{", "@[`{"}, // the neighbours of A..Z and a..z
        {"\xE4\xF6\xFC\xDF\xFF", "\xE4\xF6\xFC\xDF\xFF"}, // äöüßÿ stay lower case
        {"\xC4\xD6\xDC", "\xC4\xD6\xDC"},
        {"\x9A\x9C\x9E", "\x9A\x9C\x9E"},                   // šœž
        {"gr\xFC\xDF" "e", "GR\xFC\xDF" "E"},
        {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(UpperCase(in), out);
        EXPECT_EQ(UpperCase(in).size(), in.size());
    }
    // Every byte other than a..z is left alone.
    for (int b = 0; b < 256; ++b) {
        const std::string in(1, static_cast<char>(b));
        // Lower and upper case letters lie 32 apart: 'a' is 97 and 'A' is 65. Counting in int lets
        // the loop reach 255 and end, whatever the sign of char.
        const std::string expected(1, static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b));
        EXPECT_EQ(UpperCase(in), expected) << "byte " << b;
    }
}

} // namespace
