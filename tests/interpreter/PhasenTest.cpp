// The phases of a step (SchrittPhasen) against the run's step: for every
// step of a table of programs, the phases' names follow the command, and
// the last phase leaves AC, BZ, the cells and the error as the step does.

#include "TestSupport.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Phasen.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace coretest;

namespace {

using Names = std::vector<std::string>;
using Cells = std::vector<std::pair<int32_t, std::string>>; // address, text

// The lists are the expected phase names for each kind of command. ExpectedNames picks one from
// the command text and AC before a step, and PhasenTest compares it with what SchrittPhasen
// reports for that step. A step that runs through must match its list in full, a failing one only
// as far as it got.
const Names kRechnen0{"Befehl holen", "Befehl entschlüsseln", "Operand holen", "Ausführen", "BZ setzen"};
// One phase more than kRechnen0, because the operand is an address here and the value takes a
// second read.
const Names kRechnen1{"Befehl holen", "Befehl entschlüsseln", "Operand holen", "Wert holen", "Ausführen", "BZ setzen"};
const Names kSprung{"Befehl holen", "Befehl entschlüsseln", "Operand holen", "BZ setzen"};
// Both CJP lists share the check of AC; only the taken jump goes on to read its operand, which is
// why "CJP", "kein" with AC 1 passes without an error.
const Names kCjpSprung{"Befehl holen", "Befehl entschlüsseln", "AC prüfen", "Operand holen", "BZ setzen"};
const Names kCjpWeiter{"Befehl holen", "Befehl entschlüsseln", "AC prüfen", "BZ setzen"};
// SET 1 belongs here too: despite its ending it has no "Wert holen", since its operand names the
// cell to write.
const Names kSchreiben{"Befehl holen", "Befehl entschlüsseln", "Operand holen", "Schreiben", "BZ setzen"};
const Names kKeinBefehl{"Befehl holen", "Befehl entschlüsseln"};

// The phases' names of a command, as the processor's phases are taught.
Names ExpectedNames(const std::string& upperText, int32_t ac)
{
    static const std::map<std::string, Names> kByCommand{
        {"MOV 0", kRechnen0}, {"ADD 0", kRechnen0}, {"SUB 0", kRechnen0},  {"MUL 0", kRechnen0}, {"DIV 0", kRechnen0},
        {"MOV 1", kRechnen1}, {"ADD 1", kRechnen1}, {"SUB 1", kRechnen1},  {"MUL 1", kRechnen1}, {"DIV 1", kRechnen1},
        {"JMP", kSprung},     {"STO", kSchreiben},  {"SET 0", kSchreiben}, {"SET 1", kSchreiben}};
    // CJP is the one command whose phases depend on AC: it jumps at zero and below, so it can't
    // stand in the map.
    if (upperText == "CJP")
        return ac <= 0 ? kCjpSprung : kCjpWeiter;
    const auto found = kByCommand.find(upperText);
    return found == kByCommand.end() ? kKeinBefehl : found->second;
}

struct TPhasenCase {
    const char* name;
    // Texts of consecutive cells from address 900 on, commands and operands alternating.
    std::vector<std::string> cells;
    // Single cells set after the program, for operands that lie further down the table.
    Cells data;
    std::string error;       // of the last step; empty for none
    std::string failedPhase; // the phase that names it
};

// GoogleTest calls this to show a parameter; without it a failing case would be printed as raw
// bytes.
void PrintTo(const TPhasenCase& c, std::ostream* out)
{
    *out << c.name;
}

// IndexError takes the row, which is the address minus 899: 5 gives -894 and -7 gives -906, while
// 899 itself is row 0 with the heading "Inhalt". In WritesJumpsAndBothCjpBranches AC is 2 when the
// JMP at 908 skips to 912. SUB 0 makes it 1, so CJP goes on to the JMP at 916 and back to 912; the
// second SUB 0 makes it 0, and CJP jumps to the STO at 918.
const TPhasenCase kCases[] = {
    {"ArithmeticWithValues", {"MOV 0", "7", "ADD 0", "5", "SUB 0", "3", "MUL 0", "-2", "DIV 0", "4"}, {}, "", ""},
    {"ArithmeticWithAddresses",
     {"MOV 1", "950", "ADD 1", "951", "SUB 1", "950", "MUL 1", "951", "DIV 1", "950", "mov 0", "0x10"},
     {{950, "6"}, {951, " -4"}},
     "",
     ""},
    {"WritesJumpsAndBothCjpBranches",
     {"MOV 0", "2", "STO",   "950", "SET 1", "951", "SET 0", "952", "JMP", "912",
      "x",     "y", "SUB 0", "1",   "CJP",   "918", "JMP",   "912", "STO", "953"},
     {},
     "",
     ""},
    {"WriteFarBeyondTheTable", {"SET 1", "5000", "STO", "2147483647"}, {}, "", ""},
    {"NoCommandEndsTheRun", {"MOV 0", "1", "HALT", "1"}, {}, "", ""},
    {"JumpBehindTheLastRow", {"JMP", "5000"}, {}, "", ""},
    {"CjpAboveZeroReadsNoOperand", {"MOV 0", "1", "CJP", "kein"}, {}, "", ""},
    {"LimiterCutsALoop", {"ADD 0", "1", "JMP", "900"}, {}, "", ""},
    {"OperandNoNumber", {"ADD 0", "abc"}, {}, NotAnInteger("abc"), "Operand holen"},
    {"OperandBehindTheTable", {"MOV 0"}, {}, NotAnInteger(""), "Operand holen"},
    {"AddressedCellNoNumber", {"ADD 1", "903", "", "zz"}, {}, NotAnInteger("zz"), "Wert holen"},
    {"AddressBelow899", {"MOV 1", "5"}, {}, IndexError(-894), "Wert holen"},
    {"AddressOfTheHeaderRow", {"SUB 1", "899"}, {}, NotAnInteger("Inhalt"), "Wert holen"},
    {"DivisionByZero", {"MOV 0", "3", "DIV 1", "950"}, {{950, "0"}}, kDivisionByZero, "Ausführen"},
    {"DivisionOverflow", {"MOV 0", "-2147483648", "DIV 0", "-1"}, {}, kIntegerOverflow, "Ausführen"},
    {"StoBelow899", {"STO", "5"}, {}, IndexError(-894), "Schreiben"},
    {"SetOperandNoNumber", {"SET 0", "a"}, {}, NotAnInteger("a"), "Operand holen"},
    {"JumpBelow899", {"JMP", "5"}, {}, IndexError(-894), "BZ setzen"},
    {"CjpAtZeroOperandNoNumber", {"CJP", "x"}, {}, NotAnInteger("x"), "Operand holen"},
    {"CjpBelow899", {"MOV 0", "-1", "CJP", "-7"}, {}, IndexError(-906), "BZ setzen"},
};

// Addresses far enough to hold every cell the cases write, the far ones too.
const std::vector<int32_t> kLookedAt = [] {
    std::vector<int32_t> addresses;
    for (int32_t address = 899; address < 1000; ++address)
        addresses.push_back(address);
    // A case that writes outside 899 to 999 needs its address added here, or CellsOf won't compare
    // that cell.
    addresses.insert(addresses.end(), {5000, 2147483647});
    return addresses;
}();

std::vector<std::string> CellsOf(const TPrgTable& table)
{
    std::vector<std::string> texts;
    for (int32_t address : kLookedAt)
        texts.emplace_back(table.GetCell(1, RowOf(address)));
    return texts;
}

class PhasenTest : public ::testing::TestWithParam<TPhasenCase> {
protected:
    void SetUp() override
    {
        LoadCells(table, GetParam().cells);
        for (const auto& [address, text] : GetParam().data)
            table.SetCell(1, RowOf(address), text);
        // The limiter ends the endless loop of LimiterCutsALoop, and would also stop any other
        // case whose jumps never leave the program.
        settings.Begrenzer = true;
        settings.Grenze = 50;
    }

    TPrgTable table;
    TAblaufSettings settings;
    TAblaufProtokoll protokoll;
};

TEST_P(PhasenTest, EveryStepsPhasesEndInTheStateOfTheRunsStep)
{
    TAblauf ablauf(table, protokoll);
    ablauf.Start(settings);
    std::string runError;
    while (ablauf.IsRunning() && runError.empty()) {
        SCOPED_TRACE("step " + std::to_string(ablauf.Schritte() + 1));
        // AC, the command and the copy of the table are taken before Step, which changes all of
        // them; a CJP judged by the new state could get the wrong list.
        const int32_t ac = ablauf.AC();
        const Names expected = ExpectedNames(ablauf.NextBefehl(), ac);
        TPrgTable told = table;
        std::vector<TPhase> phases;
        // SchrittPhasen has to see the same state as the step, so it runs first. The phases come
        // back through the argument, so those reached before an error are still there after the
        // throw.
        std::string phaseError = ErrorOf([&] { SchrittPhasen(table, ac, ablauf.BZ(), phases); });
        runError = ErrorOf([&] { ablauf.Step(); });
        ASSERT_EQ(phaseError, runError);
        // ErrorOf reports success as a text of its own; clearing it lets the loop go on and lets
        // the final comparison use an empty error.
        if (runError == "(no error)")
            runError.clear();

        Names names;
        for (const TPhase& phase : phases)
            names.emplace_back(PhasenName(phase.Art));
        // A failed step stops partway, so its names need only be the beginning of the list: ADD 0
        // with operand "abc" ends after the third of five.
        if (runError.empty())
            EXPECT_EQ(names, expected);
        else
            EXPECT_EQ(names, Names(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(names.size())));

        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(phases.empty());
        EXPECT_EQ(phases.back().AC, ablauf.AC());
        EXPECT_EQ(phases.back().BZ, ablauf.BZ());
        for (const TPhase& phase : phases) {
            // Replays the reported writes on the copy from before the step; it then has to match
            // the table the run has really changed.
            if (phase.GeschriebeneZelle)
                told.SetCell(1, RowOf(*phase.GeschriebeneZelle), phase.GeschriebenerText);
        }
        EXPECT_EQ(CellsOf(told), CellsOf(table));
        if (!runError.empty()) {
            // The phase in which the error arose is itself in the list, as its last entry.
            EXPECT_EQ(names.back(), GetParam().failedPhase);
        }
    }
    EXPECT_EQ(runError, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Programs, PhasenTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The step of an ADD 1 told phase by phase, and a failed phase naming its error.
TEST(SchrittPhasen, SentencesTellWhatMoved)
{
    // The program fills 900 to 907, so ADD 1 stands at 904 and DIV 0 at 906. No run is needed: AC
    // and BZ are handed in, first 10 and 904, then the 11 and 906 that the first step leads to.
    TPrgTable table;
    LoadCells(table, {"MOV 0", "10", "JMP", "904", "ADD 1", "933", "DIV 0", "0"});
    table.SetCell(1, RowOf(933), "1");
    std::vector<TPhase> phases;
    SchrittPhasen(table, 10, 904, phases);
    std::vector<std::string> satz;
    for (const TPhase& phase : phases)
        satz.push_back(phase.Satz);
    EXPECT_EQ(satz,
              (std::vector<std::string>{
                  "Befehl holen: BZ 904 → Adressbus; HS 904 → Datenbus: „ADD 1“ → Befehlsregister",
                  "Befehl entschlüsseln: Steuerwerk erkennt „ADD 1“",
                  "Operand holen: BZ + 1 = 905 → Adressbus; HS 905 → Datenbus: 933",
                  "Wert holen: 933 → Adressbus; HS 933 → Datenbus: 1",
                  "Ausführen: Rechenwerk 10 + 1 = 11 → AC",
                  "BZ setzen: 904 + 2 = 906 → BZ",
              }));
    EXPECT_EQ(phases[3].Adressbus, 933);
    EXPECT_EQ(phases[3].Datenbus, "1");
    EXPECT_EQ(phases[0].Ziel, "Befehlsregister");

    phases.clear();
    EXPECT_EQ(ErrorOf([&] { SchrittPhasen(table, 11, 906, phases); }), kDivisionByZero);
    // SchrittPhasen leaves the sentence of the failing phase without the error; this call adds the
    // reason after the dash.
    PhaseFehlgeschlagen(phases.back(), kDivisionByZero);
    EXPECT_EQ(phases.back().Satz, "Ausführen: Rechenwerk 11 : 0 – Division durch Null");
}

TEST(SchrittPhasen, FailedReadTellsTheTextOnTheDataBus)
{
    TPrgTable table;
    // The byte E4 is ä in Latin-1. The expected sentence has a normal ä both in the bus text and
    // in the error, so cell text and message are converted when the sentence is built.
    LoadCells(table, {"STO", "\xE4rger"});
    std::vector<TPhase> phases;
    EXPECT_EQ(ErrorOf([&] { SchrittPhasen(table, 0, 900, phases); }), NotAnInteger("\xE4rger"));
    PhaseFehlgeschlagen(phases.back(), NotAnInteger("\xE4rger"));
    // The operand shows on the data bus although it is no number, so the text is recorded before
    // its conversion fails.
    EXPECT_EQ(
        phases.back().Satz,
        "Operand holen: BZ + 1 = 901 → Adressbus; HS 901 → Datenbus: „ärger“ – 'ärger' ist kein gültiger Integerwert");
}

} // namespace
