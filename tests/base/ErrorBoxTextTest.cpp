// The period rule of the error box (ErrorBoxText).

#include "TestSupport.h"

#include "base/KelvaroError.h"

#include <gtest/gtest.h>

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

} // namespace
