// The texts converted when the program is compiled, and filling their
// placeholders.
#include "base/Cp1252.h"
#include "base/Texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character that Windows-1252 holds at 0x80..0x9F, then Latin-1 ones.
constexpr TCp1252Text kHighCharacters{"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ äöüÄÖÜß ÿ"};
static_assert(kHighCharacters.View()
              == "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                 "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"
                 " \xE4\xF6\xFC\xC4\xD6\xDC\xDF \xFF");
static_assert(TCp1252Text{"„gut“ – 5 €…"}.View() == "\x84gut\x93 \x96 5 \x80\x85");
static_assert(TCp1252Text{""}.View().empty());

TEST(TCp1252TextTest, AgreesWithTheConversionAtRunTime)
{
    const std::string utf8 = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ äöüÄÖÜß ÿ";
    EXPECT_EQ(std::string(kHighCharacters), Utf8ToCp1252(utf8));
    EXPECT_EQ(Cp1252ToUtf8(kHighCharacters.View()), utf8);
}

TEST(FilledTest, ReplacesThePlaceholdersInOrder)
{
    struct TCase {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const TCase cases[] = {
        {"%s von %s", {"3", "4"}, "3 von 4"},
        {"ohne Platzhalter", {"x"}, "ohne Platzhalter"},
        {"%s, %s", {"%s", "b"}, "%s, b"},          // a value is never filled itself
        {"%s und %s", {"a"}, "a und %s"},          // too few values leave the rest
        {"nur %s", {"a", "b"}, "nur a"},           // too many are dropped
        {"%s%s", {"", ""}, ""},
        {"%", {"a"}, "%"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Filled(c.pattern, c.values), c.expected) << c.pattern;
    EXPECT_EQ(Filled("Schritt %s", std::string("7")), "Schritt 7");
}

} // namespace
