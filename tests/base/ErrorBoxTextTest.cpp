// The period rule of the error box (ErrorBoxText).

#include "TestSupport.h"

#include "base/KelvaroError.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

using namespace coretest;

namespace {

TEST(ErrorBoxText, AppendsAPeriodUnlessTheLastCodeIsAtMostThePeriod)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Division durch Null", "Division durch Null."},
        {kIntegerOverflow, kIntegerOverflow + "."},
        {NotAnInteger("x"), NotAnInteger("x") + "."},
        {IndexError(-99), IndexError(-99)},            // ends with ")"
        {"Fertig.", "Fertig."},                        // period itself
        {"x/", "x/."},                                 // 0x2F, just above the period
        {"x0", "x0."},
        {"x-", "x-"}, {"x,", "x,"}, {"x+", "x+"}, {"x*", "x*"}, {"x(", "x("}, {"x'", "x'"},
        {"x&", "x&"}, {"x%", "x%"}, {"x$", "x$"}, {"x#", "x#"}, {"x\"", "x\""}, {"x!", "x!"},
        {"x ", "x "},                                  // blank
        {"x\n", "x\n"}, {"x\t", "x\t"}, {"x\x01", "x\x01"},
        {std::string("x\0", 2), std::string("x\0", 2)}, // NUL is a control character
        {".", "."},
        {"a", "a."},
        {"x\xFC", "x\xFC."},                           // ü: code 0xFC, above the period
        {"x\x80", "x\x80."},                           // € (0x80): codes are unsigned
        {"x\xA0", "x\xA0."},                           // non-breaking space, 0xA0
        {"x:", "x:."}, {"x?", "x?."},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(message), shown) << "'" << message << "'";
}

// A quoted text of more than 200 characters is cut to its first 200 and
// "…" (0x85); the rest of the message stays.
TEST(ErrorBoxText, CutsALongQuotedText)
{
    const std::string two100(200, '7');
    const std::string tail = "\x85' ist kein g\xFCltiger Integerwert.";
    const std::string cut = "'" + two100 + tail;
    const std::pair<std::string, std::string> cases[] = {
        {NotAnInteger(two100), NotAnInteger(two100) + "."},
        {NotAnInteger(two100 + "8"), cut},
        {NotAnInteger(two100 + std::string(1 << 20, 'x')), cut},
        {NotAnInteger("'" + two100 + "'"), "''" + std::string(199, '7') + tail},  // apostrophes of the cell's own
        {NotAnInteger(std::string(1, '\0') + two100), std::string("'\0", 2) + std::string(199, '7') + tail},
        {"Datei /" + std::string(300, 'd') + " kann nicht erstellt werden",
         "Datei /" + std::string(300, 'd') + " kann nicht erstellt werden."},        // no quote
        {"'" + std::string(300, 'a'), "'" + std::string(300, 'a') + "."},           // one apostrophe only
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(message), shown) << message.substr(0, 40);
}

TEST(KelvaroError, CarriesItsWholeMessage)
{
    const KelvaroError error("Listenindex \xFC" "berschreitet das Maximum (-1)");
    EXPECT_STREQ(error.what(), "Listenindex \xFC" "berschreitet das Maximum (-1)");
    const std::string withNul = NotAnInteger(std::string("5\0x", 3));
    EXPECT_EQ(KelvaroError(withNul).Message(), withNul);
    EXPECT_EQ(FailureMessage(KelvaroError(withNul)), withNul);
    EXPECT_EQ(FailureMessage(std::bad_alloc()), "Zu wenig Arbeitsspeicher");
    EXPECT_EQ(FailureMessage(std::out_of_range("vector")), "vector");
}

} // namespace
