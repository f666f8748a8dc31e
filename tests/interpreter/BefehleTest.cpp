// The command string and the recognition of command texts.

#include "RecognitionCases.h"

#include "interpreter/Befehle.h"

#include <gtest/gtest.h>

#include <string>

using namespace coretest;

namespace {

// Pins the one-based layout of the command string: its full text, the start of each name, what the
// rest of the string from each position gives, and the texts that are not found. One table of
// names, positions and commands serves both the per-name check and the walk over the rests. A
// parameterised suite then puts further texts through BefehlErkennen alone.
TEST(BefehlsListe, IsTheSixtyNineCharacterCommandString)
{
    EXPECT_EQ(BefehlsListe(), "MOV 0MOV 1ADD 0ADD 1SUB 0SUB 1MUL 0MUL 1DIV 0DIV 1JMPCJPSTOSET 0SET 1");
    EXPECT_EQ(BefehlsListe().size(), 69u);
}

struct NamePosition {
    const char* text;
    std::size_t position;
    TBefehl befehl;
};

// Each position is the previous one plus the length of the previous name: steps of five up to JMP
// at 51, of three up to SET 0 at 60, then five again.
const NamePosition kNamePositions[] = {
    {"MOV 0", 1, TBefehl::bfMov0},  {"MOV 1", 6, TBefehl::bfMov1},  {"ADD 0", 11, TBefehl::bfAdd0},
    {"ADD 1", 16, TBefehl::bfAdd1}, {"SUB 0", 21, TBefehl::bfSub0}, {"SUB 1", 26, TBefehl::bfSub1},
    {"MUL 0", 31, TBefehl::bfMul0}, {"MUL 1", 36, TBefehl::bfMul1}, {"DIV 0", 41, TBefehl::bfDiv0},
    {"DIV 1", 46, TBefehl::bfDiv1}, {"JMP", 51, TBefehl::bfJmp},    {"CJP", 54, TBefehl::bfCjp},
    {"STO", 57, TBefehl::bfSto},    {"SET 0", 60, TBefehl::bfSet0}, {"SET 1", 65, TBefehl::bfSet1},
};

TEST(BefehlsListe, EachNameStandsAtItsPosition)
{
    for (const NamePosition& n : kNamePositions) {
        SCOPED_TRACE(n.text);
        EXPECT_EQ(PositionInBefehlsListe(n.text), n.position);
        // Positions count from 1 but substr counts from 0, hence the - 1.
        EXPECT_EQ(BefehlsListe().substr(n.position - 1, std::string(n.text).size()), n.text);
        EXPECT_EQ(BefehlErkennen(n.text), n.befehl);
        EXPECT_EQ(BefehlInfo(n.befehl).Befehl, n.befehl);
        EXPECT_EQ(BefehlInfo(n.befehl).Text, n.text);
    }
}

TEST(BefehlsListe, EveryPositionInsideANameIsUnknown)
{
    // The rest of the string from each position p: it first occurs at p
    // (or, for a few short rests like " 1", earlier), and gives the command
    // whose name begins there, or bfUnbekannt inside a name.
    const std::string& liste = BefehlsListe();
    int unknownPositions = 0;
    for (std::size_t pos = 1; pos <= liste.size(); ++pos) {
        const std::string rest = liste.substr(pos - 1);
        // For " 1" at position 68 this gives 9, the blank in MOV 1, so the expected command must
        // be looked up by first and not by pos.
        const std::size_t first = liste.find(rest) + 1;
        EXPECT_EQ(PositionInBefehlsListe(rest), first) << rest;
        TBefehl expected = TBefehl::bfUnbekannt;
        for (const NamePosition& n : kNamePositions)
            if (n.position == first)
                expected = n.befehl;
        if (expected == TBefehl::bfUnbekannt)
            ++unknownPositions;
        EXPECT_EQ(BefehlErkennen(rest), expected) << "position " << pos << ": " << rest;
    }
    EXPECT_EQ(unknownPositions, 69 - 15);
}

TEST(BefehlsListe, PositionOfEmptyOrAbsentTextIsZero)
{
    // A plain find of "" matches at index 0 and would give position 1, which is MOV 0; the 0 keeps
    // empty text from becoming a command.
    EXPECT_EQ(PositionInBefehlsListe(""), 0u);
    EXPECT_EQ(PositionInBefehlsListe("HALT"), 0u);
    EXPECT_EQ(PositionInBefehlsListe(kListe + " "), 0u);
    EXPECT_EQ(PositionInBefehlsListe("mov 0"), 0u); // expects an upper-cased text
    EXPECT_EQ(BefehlErkennen(""), TBefehl::bfUnbekannt);
}

class Recognition : public ::testing::TestWithParam<RecognitionCase> {};

TEST_P(Recognition, GivesTheCommandAtWhichTheTextFirstOccurs)
{
    const RecognitionCase& c = GetParam();
    EXPECT_EQ(BefehlErkennen(c.text), c.befehl) << "text '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(Texts, Recognition, ::testing::ValuesIn(RecognitionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
