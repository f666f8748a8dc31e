// The processor view's state: a step played phase by phase ends where the
// workplace's single step ends, the protocol moving only at its last
// phase; the parts each phase lights; what the picture shows; and how the
// view lets go of a step that something else changed.

#include "ArbeitsplatzFixture.h"
#include "TestSupport.h"

#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "workplace/ProzessorBlick.h"

#include <string>
#include <vector>

using namespace coretest;

namespace {

using Names = std::vector<std::string>;

// Reads the next step's phases as the window does: a failed read names its error.
void Load(TProzessorBlick& blick)
{
    try {
        blick.LoadPhasen();
    } catch (const KelvaroError& error) {
        // The message goes to the view instead of leaving this helper, so the caller can still
        // play the phases there are. PlayTest then expects the error from NextPhase, at the step's
        // last phase.
        blick.FailPhase(error.Message());
    }
}

// Must be exactly the text ErrorOf returns when nothing is thrown: PlayTest's loop goes on only
// while its error equals this one.
const std::string kKeinFehler = "(no error)"; // what ErrorOf gives for none

struct TPlayCase {
    const char* name;
    std::vector<std::string> cells;
    std::string error; // the last step's
};

void PrintTo(const TPlayCase& c, std::ostream* out)
{
    *out << c.name;
}

// Cells fill the table from 900. In the jump case the CJP at 902 meets AC 1 and must fall through,
// or the program would circle back to 900; SUB 0 1 makes AC 0, and the CJP at 906 then jumps to
// 910, over x and y. The division case fails in its second step, the operand "abc" in its first.
const TPlayCase kPlayCases[] = {
    {"ArithmeticAndWrites",
     {"MOV 0", "7", "STO", "950", "ADD 1", "950", "SUB 0", "3", "MUL 1", "950", "DIV 0", "4", "SET 1", "951", ""},
     kKeinFehler},
    {"JumpsAndBothCjpBranches",
     {"MOV 0", "1", "CJP", "900", "SUB 0", "1", "CJP", "910", "x", "y", "JMP", "914", "HALT"},
     kKeinFehler},
    {"DivisionByZero", {"MOV 0", "3", "DIV 0", "0"}, kDivisionByZero},
    {"OperandNoNumber", {"ADD 0", "abc"}, NotAnInteger("abc")},
};

// Two workplaces go through the same program side by side: platz through the phases of the view,
// referenz through single steps. What they agree on after a step is the behaviour the view has to
// keep.
class PlayTest : public ArbeitsplatzTest, public ::testing::WithParamInterface<TPlayCase> {
protected:
    TProzessorBlick blick{platz};
    TArbeitsplatz referenz; // stepped by single steps
};

TEST_P(PlayTest, PhasesEndWhereTheSingleStepEndsAndTheProtocolMovesOnlyThen)
{
    Program(GetParam().cells);
    referenz.Load(ProgramFile(GetParam().cells, "referenz.asm"));
    // The first single step only opens the run and executes no command, so both workplaces stand
    // before the command at 900 when the loop begins.
    platz.SingleStep(settings);
    referenz.SingleStep(settings);
    std::string error = kKeinFehler;
    // One pass is one step on both sides. It ends with the run or with the first error, which is
    // kept for the checks below the loop.
    while (platz.Ablauf().IsRunning() && error == kKeinFehler) {
        Load(blick);
        const std::size_t rows = platz.Protokoll().Rows().size();
        const std::size_t count = blick.Phasen().size();
        // With at least two phases there is one before the last to check, and count - 1 below
        // cannot go under zero.
        ASSERT_GE(count, 2u);
        // Stops one short of the last phase: with five phases it plays 0 to 3 and leaves 4 for the
        // step itself.
        for (std::size_t phase = 0; phase + 1 < count; ++phase) {
            blick.NextPhase(settings);
            EXPECT_EQ(blick.Gezeigt(), int(phase));
            EXPECT_EQ(platz.Protokoll().Rows().size(), rows) << "before the last phase";
        }
        // Playing the last phase is what takes the step in the workplace, so an error of the step
        // comes out here and not earlier.
        error = ErrorOf([&] { blick.NextPhase(settings); });
        // The comparison itself moves referenz on by one step; without this call the two
        // workplaces would drift apart in the checks that follow.
        EXPECT_EQ(error, ErrorOf([&] { referenz.SingleStep(settings); }));
        // The last phase stays shown after its step.
        ASSERT_NE(blick.Phase(), nullptr);
        EXPECT_EQ(blick.Gezeigt(), int(count) - 1);
        // New phases are wanted although one is still shown: the finished step stays visible until
        // the next Load replaces it.
        EXPECT_TRUE(blick.NeedsPhasen());
        EXPECT_EQ(platz.Ablauf().AC(), referenz.Ablauf().AC());
        EXPECT_EQ(platz.Ablauf().BZ(), referenz.Ablauf().BZ());
        EXPECT_EQ(platz.Ablauf().State(), referenz.Ablauf().State());
        EXPECT_EQ(platz.Protokoll().Rows().size(), referenz.Protokoll().Rows().size());
        EXPECT_EQ(platz.Table().ColumnTexts(kContentColumn), referenz.Table().ColumnTexts(kContentColumn));
    }
    EXPECT_EQ(error, GetParam().error);
    if (error != kKeinFehler) {
        // Error messages are in code page 1252 while the sentence of a phase is UTF-8, so the
        // message is converted before it is looked for at the sentence's end.
        EXPECT_TRUE(blick.Phase()->Satz.ends_with(Cp1252ToUtf8(error))) << blick.Phase()->Satz;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, PlayTest, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ProzessorBlickTest : public ArbeitsplatzTest {
protected:
    // The phases of the next step read, and played up to the named one.
    void PlayTo(const std::string& name)
    {
        // Reads the phases of the next step afresh, so call it only between steps. The name must
        // be one of that step's phases, since nothing else stops the loop. Naming "BZ setzen", the
        // last phase, takes the whole step.
        Load(blick);
        do
            blick.NextPhase(settings);
        while (std::string(PhasenName(blick.Phase()->Art)) != name);
    }
    // Plays the next step to its end and so takes it: the workplace stands one step further
    // afterwards.
    Names PlayedNames()
    {
        Names names;
        Load(blick);
        for (std::size_t i = 0; i < blick.Phasen().size(); ++i) {
            blick.NextPhase(settings);
            names.emplace_back(PhasenName(blick.Phase()->Art));
        }
        return names;
    }

    // Bound to the fixture's workplace. As a member of the derived class it is built after platz
    // and destroyed before it.
    TProzessorBlick blick{platz};
};

TEST_F(ProzessorBlickTest, AtWertHolenTheBusesCarryTheAddressedValue)
{
    Program({"MOV 0", "1", "ADD 1", "933"});
    platz.TypeIntoCell(RowOf(933), "10");
    platz.SingleStep(settings);
    // Finishes MOV 0 1, which leaves AC 1 and BZ 902. The next call reads the phases of ADD 1 933.
    PlayTo("BZ setzen");
    PlayTo("Wert holen");
    const TPhase& phase = *blick.Phase();
    EXPECT_EQ(phase.Adressbus, 933);
    EXPECT_EQ(phase.Datenbus, "10");
    const TProzessorStand stand = blick.Stand();
    EXPECT_EQ(stand.Befehlsregister, "„ADD 1“");
    // The operand cell holds 933, but by this phase the value fetched from there, 10, has taken
    // its place. AC and BZ still show 1 and 902, as the adding and the setting of BZ are yet to
    // come.
    EXPECT_EQ(stand.Operand, "10");
    EXPECT_EQ(stand.BZ, 902);
    EXPECT_EQ(stand.AC, 1);
    ASSERT_EQ(stand.Zellen.size(), 2u * TProzessorBlick::kNachbarn + 1);
    // The cell on the bus stands in the middle, among its neighbours.
    const TSpeicherZelle& mitte = stand.Zellen[TProzessorBlick::kNachbarn];
    EXPECT_EQ(mitte.Adresse, 933);
    EXPECT_EQ(mitte.Inhalt, "10");
    EXPECT_TRUE(mitte.AmBus);
    // Two neighbours on either side of 933 give the five cells 931 to 935.
    EXPECT_EQ(stand.Zellen.front().Adresse, 931);
    EXPECT_FALSE(stand.Zellen.front().AmBus);
    // Row 0 of the start and the row of MOV; the ADD being played has added none yet.
    EXPECT_EQ(platz.Protokoll().Rows().size(), 2u);
}

TEST_F(ProzessorBlickTest, TheCellsBeginAt900)
{
    Program({"JMP", "900"});
    platz.SingleStep(settings);
    PlayTo("Befehl holen");
    const TProzessorStand stand = blick.Stand();
    ASSERT_FALSE(stand.Zellen.empty());
    // The command is fetched from 900, so the neighbours before it would be 898 and 899. The list
    // leaves them out and starts with the cell on the bus.
    EXPECT_EQ(stand.Zellen.front().Adresse, 900);
    EXPECT_TRUE(stand.Zellen.front().AmBus);
    EXPECT_EQ(stand.Zellen.front().Inhalt, "JMP");
}

TEST_F(ProzessorBlickTest, AWriteShowsInItsCellBeforeTheStepIsTaken)
{
    Program({"MOV 0", "42", "STO", "905"});
    platz.SingleStep(settings);
    PlayTo("BZ setzen");
    PlayTo("Schreiben");
    // "BZ setzen" still follows "Schreiben", so the step is not taken and the table is unchanged.
    // The 42 in the picture comes from the phase, not from the table.
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(905)), "");
    const TProzessorStand stand = blick.Stand();
    // Searched for by address, so the test does not depend on where in the list the cell stands.
    const auto cell = std::find_if(stand.Zellen.begin(), stand.Zellen.end(),
                                   [](const TSpeicherZelle& zelle) { return zelle.Adresse == 905; });
    ASSERT_NE(cell, stand.Zellen.end());
    EXPECT_EQ(cell->Inhalt, "42");
    EXPECT_TRUE(cell->AmBus);
}

struct TLitCase {
    const char* name;
    std::vector<std::string> cells;
    std::string phase;
    std::vector<TBauteil> lit;
};

void PrintTo(const TLitCase& c, std::ostream* out)
{
    *out << c.name;
}

using enum TBauteil;
// The phase named is one of the program's first step. An operand fetched for ADD lights Operand,
// one for JMP lights Steuerwerk instead. In "WertHolen" the operand 902 is an address, and the 5
// there is the value fetched.
const TLitCase kLitCases[] = {
    {"BefehlHolen", {"MOV 0", "1"}, "Befehl holen", {Bz, Befehlsregister, Adressbus, Datenbus, Speicher}},
    {"Entschluesseln", {"MOV 0", "1"}, "Befehl entschlüsseln", {Steuerwerk, Befehlsregister}},
    {"OperandForTheArithmeticUnit", {"ADD 0", "1"}, "Operand holen", {Bz, Operand, Adressbus, Datenbus, Speicher}},
    {"OperandForTheControlUnit", {"JMP", "900"}, "Operand holen", {Steuerwerk, Bz, Adressbus, Datenbus, Speicher}},
    {"WertHolen", {"ADD 1", "902", "5"}, "Wert holen", {Rechenwerk, Operand, Adressbus, Datenbus, Speicher}},
    {"Ausfuehren", {"ADD 0", "1"}, "Ausführen", {Rechenwerk, Operand, Ac}},
    {"AcPruefen", {"CJP", "900"}, "AC prüfen", {Steuerwerk, Ac}},
    {"StoWritesAc", {"STO", "950"}, "Schreiben", {Ac, Adressbus, Datenbus, Speicher}},
    {"SetWritesFromTheControlUnit", {"SET 1", "950"}, "Schreiben", {Steuerwerk, Adressbus, Datenbus, Speicher}},
    {"BzSetzen", {"ADD 0", "1"}, "BZ setzen", {Steuerwerk, Bz}},
};

class LitTest : public ProzessorBlickTest, public ::testing::WithParamInterface<TLitCase> {};

TEST_P(LitTest, APhaseLightsWhereItsValueComesFromMovesOverAndGoes)
{
    Program(GetParam().cells);
    platz.SingleStep(settings);
    PlayTo(GetParam().phase);
    // A set of bits indexed by the enum's values. Comparing whole sets also fails on a part that
    // is lit but not listed.
    TBauteile expected;
    for (TBauteil bauteil : GetParam().lit)
        expected.set(static_cast<std::size_t>(bauteil));
    EXPECT_EQ(LitBauteile(*blick.Phase()), expected);
}

INSTANTIATE_TEST_SUITE_P(Phases, LitTest, ::testing::ValuesIn(kLitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProzessorBlickTest, RestOfStepTakesTheStepWithItsLastPhaseShown)
{
    Program({"ADD 0", "2", "JMP", "900"});
    platz.SingleStep(settings);
    Load(blick);
    blick.NextPhase(settings);
    // One phase of ADD 0 2 has been shown; this plays the others, the last included, so AC goes
    // from 0 to 2 and the step count to 1.
    blick.RestOfStep(settings);
    EXPECT_EQ(std::string(PhasenName(blick.Phase()->Art)), "BZ setzen");
    EXPECT_EQ(platz.Ablauf().Schritte(), 1);
    EXPECT_EQ(platz.Ablauf().AC(), 2);
    EXPECT_EQ(blick.Schritt(), 1);
    // JMP has four phases, with no "Ausführen" between the operand and "BZ setzen". Playing them
    // takes the second step.
    EXPECT_EQ(PlayedNames(), (Names{"Befehl holen", "Befehl entschlüsseln", "Operand holen", "BZ setzen"}));
    EXPECT_EQ(blick.Schritt(), 2);
}

// A step back, an edit, a new run: the view lets go of the step it showed.
TEST_F(ProzessorBlickTest, WhatChangesTheMachineOrTheTableEndsTheShownStep)
{
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"StepBack", [&] { platz.StepBack(); }},
        {"TypeIntoCell", [&] { platz.TypeIntoCell(RowOf(903), "5"); }},
        {"Run", [&] { platz.Run(settings); }},
        {"Load",
         [&] {
             Program({"ADD 0", "2"});
         }},
    };
    // Each change starts from the same point: the program loaded anew, ADD 0 2 taken, and ADD 0 3
    // shown at its operand. The step already taken gives StepBack something to take back, and cell
    // 903 is the very operand on show.
    for (const auto& [name, change] : changes) {
        Program({"ADD 0", "2", "ADD 0", "3"});
        platz.SingleStep(settings);
        platz.SingleStep(settings);
        PlayTo("Operand holen");
        // Makes sure the view holds phases before the change, so that what is checked afterwards
        // is the change's doing.
        ASSERT_FALSE(blick.NeedsPhasen()) << name;
        change();
        EXPECT_TRUE(blick.NeedsPhasen()) << name;
        EXPECT_EQ(blick.Phase(), nullptr) << name;
        EXPECT_TRUE(blick.Phasen().empty()) << name;
    }
}

TEST_F(ProzessorBlickTest, ChoosingARowOrStoppingADemonstrationKeepsTheStep)
{
    Program({"ADD 0", "2"});
    platz.SingleStep(settings);
    PlayTo("Operand holen");
    // Neither call touches the table or the machine, and no demonstration is playing here, so the
    // phases read still hold.
    platz.ChooseRow(RowOf(901));
    platz.StopVorfuehrung();
    EXPECT_EQ(std::string(PhasenName(blick.Phase()->Art)), "Operand holen");
}

TEST_F(ProzessorBlickTest, ADemonstrationPlaysPhasesAndPausesAtABreakpointBeforeTheFirst)
{
    Program({"ADD 0", "2", "ADD 0", "3", ""});
    platz.ToggleHaltepunkt(RowOf(902));
    platz.StartVorfuehrung(settings);
    // One beat of the demonstration. Between steps the workplace is asked first whether a further
    // step may begin; if not, nothing is read and the beat reports false. Within a step it just
    // plays the next phase.
    const auto tick = [&] {
        if (blick.NeedsPhasen()) {
            if (!platz.BeginVorfuehrungStep())
                return false;
            Load(blick);
        }
        return blick.NextVorfuehrungPhase();
    };
    // ADD 0 2 has five phases: four beats leave the step count at 0, and the fifth takes the step.
    for (int phase = 0; phase < 4; ++phase) {
        EXPECT_TRUE(tick()) << phase;
        EXPECT_EQ(platz.Ablauf().Schritte(), 0) << phase;
    }
    EXPECT_TRUE(tick());
    EXPECT_EQ(platz.Ablauf().Schritte(), 1);
    // The next command stands at 902, which has a breakpoint, so the sixth beat is refused before
    // a phase of it is read.
    EXPECT_FALSE(tick());
    EXPECT_TRUE(platz.Ablauf().IsAtHaltepunkt());
    EXPECT_FALSE(platz.IsVorfuehrungPlaying());
    // Played on, it passes the breakpoint it stands at.
    platz.StartVorfuehrung(settings);
    EXPECT_TRUE(tick());
    EXPECT_EQ(std::string(PhasenName(blick.Phase()->Art)), "Befehl holen");
}

} // namespace
