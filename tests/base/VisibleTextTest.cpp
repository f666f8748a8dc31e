// Control characters shown as "\x1B", and bytes from outside made UTF-8.
#include "base/Cp1252.h"
#include "base/VisibleText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The bytes below the blank, DEL and the five that Windows-1252 leaves
// undefined, which stand for C1 controls.
bool IsControlByte(unsigned char byte)
{
    static const std::set<unsigned char> kUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    return byte < 0x20 || byte == 0x7F || kUndefined.count(byte) > 0;
}

std::string ShownAs(unsigned char byte)
{
    char form[8];
    std::snprintf(form, sizeof form, "\\x%02X", byte);
    return form;
}

TEST(VisibleTextTest, EveryControlByteShowsAsItsCodeAndEveryOtherAsItsCharacter)
{
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(Cp1252ToVisibleUtf8(text), IsControlByte(byte) ? ShownAs(byte) : Cp1252ToUtf8(text)) << value;
    }
}

// The passes over plain ASCII, sixteen and eight bytes at a time, must stop
// at a control or a high byte in any of their places, and at none of the
// bytes next to the controls (blank, tilde).
TEST(VisibleTextTest, AControlIsCaughtAtEveryPlaceOfALongText)
{
    const std::string plain = " ~ABCDEFGHIJKLMNOPQRSTUVWXYZ~ ";
    for (unsigned char control : {0x00, 0x09, 0x0A, 0x1B, 0x1F, 0x7F, 0x81, 0x9D, 0xE4, 0xFF}) {
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, 1, static_cast<char>(control));
            std::string expected = plain;
            expected.insert(at, IsControlByte(control) ? ShownAs(control) : Cp1252ToUtf8(text.substr(at, 1)));
            EXPECT_EQ(Cp1252ToVisibleUtf8(text), expected) << int(control) << " at " << at;
        }
    }
    EXPECT_EQ(Cp1252ToVisibleUtf8(plain + plain), plain + plain);
    EXPECT_EQ(Cp1252ToVisibleUtf8("Gr\xF6\xDF" "e und Z\xE4hler, \x84gut\x93"), "Gr\xC3\xB6\xC3\x9F" "e und Z\xC3\xA4hler, \xE2\x80\x9Egut\xE2\x80\x9C");
}

const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD

std::string Replacements(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kReplacement;
    return text;
}

TEST(ValidUtf8Test, EachMalformedSequenceBecomesOneReplacementCharacter)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", "anna.asm", "anna.asm"},
        {"well-formed stays", "Z\xC3\xA4hler \xE2\x82\xAC \xF0\x9F\x98\x80", "Z\xC3\xA4hler \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"Latin-1 byte", "J\xFCrgen.asm", "J\xEF\xBF\xBDrgen.asm"},
        {"lone continuation byte", "\x80", Replacements(1)},
        {"cut at the end", "a\xE2\x82", "a\xEF\xBF\xBD"},
        {"cut before another character", "\xE1\x80\xC3\xA4", kReplacement + "\xC3\xA4"},
        {"overlong slash", "\xC0\xAF", Replacements(2)},
        {"overlong three bytes", "\xE0\x80\x80", Replacements(3)},
        {"surrogate", "\xED\xA0\x80", Replacements(3)},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Replacements(4)},
        {"five-byte form", "\xF8\x88\x80\x80\x80", Replacements(5)},
        {"line break stays", "a\nb", "a\nb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidUtf8(c.bytes), c.utf8) << c.name;
}

TEST(VisibleUtf8Test, ControlsOfC0DelAndC1ShowAsTheirCode)
{
    struct Case {
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"ben\n.asm", "ben\\x0A.asm"},
        {"\x1B[32mbestanden\x1B[0m", "\\x1B[32mbestanden\\x1B[0m"},
        {"a\tb\rc\x7F", "a\\x09b\\x0Dc\\x7F"},
        {"\xC2\x9B" "2J", "\\x9B2J"}, // the one-character CSI of C1
        {"\xC2\xA0\xC3\xA4", "\xC2\xA0\xC3\xA4"},
        {"\xFF\n", kReplacement + "\\x0A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VisibleUtf8(c.bytes), c.shown) << c.bytes;
}

} // namespace
