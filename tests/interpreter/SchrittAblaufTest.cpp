// The run driven step by step (TAblauf): stepping to the end gives what
// AblaufStarten gives, stepping back restores the table and the protocol,
// breakpoints pause before their command, and the status line says why a
// run stopped.

#include "TestSupport.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Haltepunkte.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace coretest;

namespace {

using Cells = std::vector<std::pair<int32_t, std::string>>; // address, text

// Everything a run can change: the shown texts, the stored rows, the far
// cells a case writes, and the protocol.
struct TZustand {
    int32_t rowCount;
    std::size_t storedRows;
    std::vector<std::string> inhalt;
    std::vector<std::string> far;
    std::vector<std::vector<std::string>> protokoll;
    std::string error;

    bool operator==(const TZustand&) const = default;
};

void PrintTo(const TZustand& z, std::ostream* out)
{
    *out << z.protokoll.size() << " protocol rows, error \"" << z.error << "\", " << z.storedRows << " stored rows";
}

struct TProgrammCase {
    const char* name;
    std::vector<std::string> cells;
    Cells data;               // cells beyond the program, far ones too
    int32_t grenze;           // the limiter's limit, 0 for off
    std::string status;       // the status line at the end, or the error
};

void PrintTo(const TProgrammCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string kMittelpunkt = "\xB7";

class SchrittAblaufTest : public ::testing::TestWithParam<TProgrammCase> {
protected:
    void SetUp() override
    {
        const TProgrammCase& c = GetParam();
        LoadCells(table, c.cells);
        for (const auto& [address, text] : c.data)
            table.SetCell(1, RowOf(address), text);
        settings.Begrenzer = c.grenze != 0;
        settings.Grenze = c.grenze;
        settings.Speicher[0] = {true, 950};
        settings.Speicher[2] = {true, 901};
    }

    TZustand Zustand(const std::string& error) const
    {
        TZustand z{table.RowCount(), table.StoredRows(), table.ColumnTexts(1), {}, {}, error};
        for (const auto& entry : GetParam().data)
            z.far.emplace_back(table.GetCell(1, RowOf(entry.first)));
        for (const TAblaufRow& row : protokoll.Rows()) {
            std::vector<std::string> texts;
            for (const TSharedText& field : row.All())
                texts.push_back(field.Str());
            z.protokoll.push_back(texts);
        }
        return z;
    }

    // Steps until the run ends; the error of the step that raised one.
    std::string StepToTheEnd(TAblauf& ablauf)
    {
        std::string error;
        while (ablauf.IsRunning() && error.empty()) {
            error = ErrorOf([&] { ablauf.Step(); });
            if (error == "(no error)")
                error.clear();
        }
        return error;
    }

    std::string Error(const std::function<void()>& action)
    {
        const std::string error = ErrorOf(action);
        return error == "(no error)" ? "" : error;
    }

    TPrgTable table;
    TAblaufSettings settings;
    TAblaufProtokoll protokoll;
};

TEST_P(SchrittAblaufTest, SteppingToTheEndGivesWhatTheFullRunGives)
{
    TPrgTable start = table;
    const std::string fullError = Error([&] { AblaufStarten(table, settings, protokoll); });
    const TZustand full = Zustand(fullError);

    table = start;
    protokoll = TAblaufProtokoll();
    TAblauf ablauf(table, protokoll);
    ablauf.Start(settings);
    const std::string stepError = StepToTheEnd(ablauf);
    EXPECT_EQ(Zustand(stepError), full);
    EXPECT_EQ(stepError.empty() ? AblaufStatus(ablauf) : stepError, GetParam().status);
}

TEST_P(SchrittAblaufTest, SteppingBackAndForwardAgainGivesTheSame)
{
    const TPrgTable start = table;
    TAblauf ablauf(table, protokoll);
    ablauf.Start(settings);
    const TZustand atStart = Zustand("");
    const std::string error = StepToTheEnd(ablauf);
    const TZustand end = Zustand(error);
    const int32_t steps = ablauf.Schritte();

    for (int32_t back : {1, 2, 7, steps}) {
        if (back > steps)
            continue;
        SCOPED_TRACE(back);
        for (int32_t i = 0; i < back; ++i)
            ASSERT_TRUE(ablauf.StepBack());
        EXPECT_EQ(ablauf.Schritte(), steps - back);
        EXPECT_EQ(protokoll.Rows().size(), static_cast<std::size_t>(steps - back + 1));
        if (back == steps) {
            EXPECT_EQ(Zustand(""), atStart);
            EXPECT_FALSE(ablauf.StepBack());
        }
        EXPECT_EQ(Zustand(StepToTheEnd(ablauf)), end);
    }
}

// The table as the run began, for a handout, comes back from the undo
// entries at the end, after an error and after a step back: cells written
// twice, far away and into the program itself hold their first texts.
TEST_P(SchrittAblaufTest, TheTableAtTheStartComesBackFromTheUndoEntries)
{
    const auto texts = [&](const TPrgTable& shown) {
        std::vector<std::string> all = shown.ColumnTexts(1);
        for (const auto& entry : GetParam().data)
            all.emplace_back(shown.GetCell(1, RowOf(entry.first)));
        return all;
    };
    const std::vector<std::string> atStart = texts(table);
    TAblauf ablauf(table, protokoll);
    EXPECT_EQ(texts(ablauf.TableAtStart()), atStart) << "before any run";
    ablauf.Start(settings);
    StepToTheEnd(ablauf);
    EXPECT_EQ(texts(ablauf.TableAtStart()), atStart) << "at the end";
    if (ablauf.StepBack()) {
        EXPECT_EQ(texts(ablauf.TableAtStart()), atStart) << "a step back";
    }
}

// Watched: 950 and 901. Far cells: the address 2147483647 is row 2147482748.
const TProgrammCase kProgramme[] = {
    {"EveryCommand",
     {"MOV 0", "5", "MOV 1", "950", "ADD 0", "3", "ADD 1", "951", "SUB 0", "1", "SUB 1", "951", "MUL 0", "6",
      "MUL 1", "951", "DIV 0", "4", "DIV 1", "951", "STO", "952", "SET 0", "953", "SET 1", "954", "CJP", "900",
      "JMP", "930", "", "", "MOV 0", "9"},
     {{950, "7"}, {951, "-2"}, {952, "old"}},
     0,
     "Ende nach 15 Schritten: leere Befehlszelle bei HS 930"},
    {"CountdownWithLimiter", {"MOV 1", "950", "SUB 0", "1", "STO", "950", "CJP", "900", "JMP", "900"},
     {{950, "1000"}}, 50, "Ende nach 50 Schritten: Begrenzer: 50 Schritte"},
    {"LimiterAtZero", {"MOV 0", "1"}, {}, -1, "Ende nach 0 Schritten: Begrenzer: -1 Schritte"},
    {"SixteenThousandSteps", {"STO", "950", "ADD 0", "1", "JMP", "900"}, {}, 0,
     "Ende nach 16000 Schritten: 16000 Schritte erreicht"},
    {"EmptyAt900", {}, {}, 0, "Ende nach 0 Schritten: leere Befehlszelle bei HS 900"},
    {"UnknownCommand", {"MOV 0", "7", "adx 0", "1"}, {}, 0,
     "Ende nach 2 Schritten: unbekannter Befehl \"ADX 0\" bei HS 902"},
    {"PastTheLastRow", {"MOV 0", "7", "JMP", "932"}, {}, 0, "Ende nach 2 Schritten: BZ 932 hinter der letzten Zeile"},
    {"OneStep", {"MOV 0", "7"}, {}, 0, "Ende nach 1 Schritt: BZ 902 hinter der letzten Zeile"},
    {"JumpTo899RunsTheHeader", {"JMP", "899"}, {}, 0,
     "Ende nach 2 Schritten: unbekannter Befehl \"INHALT\" bei HS 899"},
    {"JumpTo898FailsAfterItsRow", {"MOV 0", "1", "JMP", "898"}, {}, 0, IndexError(-1)},
    {"DivisionByZeroInTheThirdStep", {"MOV 0", "4", "STO", "950", "DIV 0", "0"}, {}, 0, kDivisionByZero},
    {"StoIntoTheHeaderAndFarAway", {"MOV 0", "3", "STO", "899", "STO", "2147483647", "SET 1", "960"},
     {{2147483647, ""}, {960, ""}}, 0, "Ende nach 4 Schritten: BZ 908 hinter der letzten Zeile"},
    {"StoIntoTheNextCommand", {"MOV 0", "5", "STO", "904", "MOV 0", "1"}, {}, 0,
     "Ende nach 3 Schritten: unbekannter Befehl \"5\" bei HS 904"},
    {"BadOperandAfterWrites", {"SET 1", "950", "STO", "951", "ADD 1", "952"}, {{952, "x"}}, 0,
     NotAnInteger("x")},
};

INSTANTIATE_TEST_SUITE_P(Programme, SchrittAblaufTest, ::testing::ValuesIn(kProgramme),
                         [](const auto& info) { return std::string(info.param.name); });

class SchrittAblauf : public ::testing::Test {
protected:
    void Program(const std::vector<std::string>& cells) { LoadCells(table, cells); }

    TPrgTable table;
    TAblaufSettings settings;
    TAblaufProtokoll protokoll;
    TAblauf ablauf{table, protokoll};
    THaltepunkte halt;
};

// What the pupil typed between steps is no write of the run: it stays.
// A forgotten run leaves nothing to undo: the table is the table.
TEST_F(SchrittAblauf, TheTableAtTheStartKeepsEditsBetweenStepsAndForgetsWithTheRun)
{
    Program({"MOV 0", "5", "STO", "950", "STO", "951"});
    table.SetCell(1, RowOf(950), "1");
    ablauf.Start(settings);
    ablauf.Step();
    ablauf.Step();
    table.SetCell(1, RowOf(951), "typed");
    ablauf.Step();
    const TPrgTable start = ablauf.TableAtStart();
    EXPECT_EQ(start.GetCell(1, RowOf(950)), "1");
    EXPECT_EQ(start.GetCell(1, RowOf(951)), "typed");
    EXPECT_EQ(table.GetCell(1, RowOf(951)), "5");
    ablauf.Forget();
    EXPECT_EQ(ablauf.TableAtStart().GetCell(1, RowOf(950)), "5");
}

TEST_F(SchrittAblauf, StartShowsRowZeroAndTheMachineBeforeTheFirstStep)
{
    Program({"mov 0", "7"});
    ablauf.Start(settings);
    EXPECT_EQ(protokoll.Rows().size(), 1u);
    EXPECT_TRUE(ablauf.IsRunning());
    EXPECT_EQ(AblaufStatus(ablauf), "Schritt 0 " + kMittelpunkt + " BZ 900 " + kMittelpunkt + " AC 0 " + kMittelpunkt
                                        + " n\xE4" "chster Befehl: MOV 0");
    ablauf.Step();
    EXPECT_EQ(ablauf.AC(), 7);
    EXPECT_EQ(ablauf.WrittenRow(), -1);
}

TEST_F(SchrittAblauf, TheNextStepReadsTheTableAsItIsThen)
{
    Program({"MOV 0", "1", "MOV 0", "2", "MOV 0", "3"});
    ablauf.Start(settings);
    ablauf.Step();
    table.SetCell(1, RowOf(902), "ADD 0");
    ablauf.RereadBefehl();
    ablauf.Step();
    EXPECT_EQ(ablauf.AC(), 3);
    table.SetCell(1, RowOf(904), "");
    ablauf.RereadBefehl();
    EXPECT_EQ(ablauf.State(), TAblaufState::Beendet);
    EXPECT_EQ(ablauf.Ende(), TAblaufEnde::LeererBefehl);
}

// A loop reads its cells again and again; a text changed between steps
// counts the next time the loop comes to it, also where it was read before.
TEST_F(SchrittAblauf, ALoopReadsWhatWasChangedBetweenItsSteps)
{
    Program({"ADD 0", "1", "JMP", "900"});
    ablauf.Start(settings);
    ablauf.Step();
    table.SetCell(1, RowOf(901), "7");
    ablauf.Step();
    ablauf.Step();
    EXPECT_EQ(ablauf.AC(), 8);
    table.SetCell(1, RowOf(903), "904");
    ablauf.Step();
    EXPECT_EQ(ablauf.BZ(), 904);
    EXPECT_EQ(ablauf.Ende(), TAblaufEnde::Tabellenende);
    ASSERT_TRUE(ablauf.StepBack());
    table.SetCell(1, RowOf(903), "900");
    table.SetCell(1, RowOf(900), "sub 0");
    ablauf.Step();
    ablauf.RereadBefehl();
    EXPECT_EQ(ablauf.NextBefehl(), "SUB 0");
    ablauf.Step();
    EXPECT_EQ(ablauf.AC(), 1);
    EXPECT_EQ(protokoll.Rows().back()[TAblaufColumn::AC].Str(), "1");
}

// The run keeps the number it wrote; an edit of that cell while the run
// pauses must win over it.
TEST_F(SchrittAblauf, ReadsBackWhatTheCellHoldsAfterItsOwnWrite)
{
    Program({"MOV 0", "7", "STO", "990", "MOV 1", "990", "ADD 1", "990"});
    ablauf.Start(settings);
    ablauf.Step();
    ablauf.Step();
    table.SetCell(1, RowOf(990), "5");
    ablauf.Step();
    EXPECT_EQ(ablauf.AC(), 5);
    ablauf.Step();
    EXPECT_EQ(ablauf.AC(), 10);
}

TEST_F(SchrittAblauf, SteppingBackRestoresANeverWrittenCellAsEmpty)
{
    Program({"SET 1", "990", "STO", "990"});
    const std::size_t stored = table.StoredRows();
    ablauf.Start(settings);
    ablauf.Step();
    EXPECT_EQ(ablauf.WrittenRow(), RowOf(990));
    ablauf.Step();
    EXPECT_EQ(table.GetCell(1, RowOf(990)), "0");
    ASSERT_TRUE(ablauf.StepBack());
    EXPECT_EQ(table.GetCell(1, RowOf(990)), "1");
    ASSERT_TRUE(ablauf.StepBack());
    EXPECT_EQ(table.GetCell(1, RowOf(990)), "");
    EXPECT_EQ(table.StoredRows(), stored);
    EXPECT_EQ(ablauf.WrittenRow(), -1);
}

TEST_F(SchrittAblauf, PausesBeforeABreakpointAndGoesOnFromIt)
{
    // A loop of three passes over 902..906.
    Program({"MOV 0", "3", "SUB 0", "1", "CJP", "910", "JMP", "902", "", "", "MOV 0", "9"});
    halt.Toggle(904);
    ablauf.Start(settings);
    ablauf.RunToHaltepunkt(halt, false);
    EXPECT_EQ(ablauf.Schritte(), 2);
    EXPECT_TRUE(ablauf.IsAtHaltepunkt());
    EXPECT_EQ(AblaufStatus(ablauf).substr(0, 23), "Haltepunkt bei HS 904 " + kMittelpunkt);
    ablauf.RunToHaltepunkt(halt, true);
    EXPECT_EQ(ablauf.Schritte(), 5);
    ablauf.RunToHaltepunkt(halt, true);
    ablauf.RunToHaltepunkt(halt, true);
    EXPECT_FALSE(ablauf.IsRunning());
    EXPECT_FALSE(ablauf.IsAtHaltepunkt());

    TPrgTable other;
    LoadCells(other, {"MOV 0", "3", "SUB 0", "1", "CJP", "910", "JMP", "902", "", "", "MOV 0", "9"});
    TAblaufProtokoll full;
    AblaufStarten(other, settings, full);
    EXPECT_EQ(full.Rows().size(), protokoll.Rows().size());
    EXPECT_EQ(full.Rows().back()[TAblaufColumn::AC], protokoll.Rows().back()[TAblaufColumn::AC]);
}

TEST_F(SchrittAblauf, ABreakpointAt900PausesBeforeTheFirstStep)
{
    Program({"MOV 0", "3"});
    halt.Toggle(900);
    ablauf.Start(settings);
    ablauf.RunToHaltepunkt(halt, false);
    EXPECT_EQ(ablauf.Schritte(), 0);
    EXPECT_TRUE(ablauf.IsAtHaltepunkt());
    halt.Toggle(900);
    EXPECT_TRUE(halt.IsEmpty());
}

TEST_F(SchrittAblauf, UndoOfSixteenThousandWritingStepsStaysSmall)
{
    Program({"STO", "950", "ADD 0", "1", "JMP", "900"});
    ablauf.Start(settings);
    ablauf.RunToEnd();
    ASSERT_EQ(ablauf.Schritte(), 16000);
    EXPECT_LT(ablauf.UndoBytes(), 1u << 20);
}

TEST_F(SchrittAblauf, AnEndedRunCanBeRewoundButAForgottenOneCannot)
{
    Program({"MOV 0", "3", "STO", "950"});
    ablauf.Start(settings);
    ablauf.RunToEnd();
    EXPECT_EQ(ablauf.Ende(), TAblaufEnde::Tabellenende);
    ASSERT_TRUE(ablauf.StepBack());
    EXPECT_TRUE(ablauf.IsRunning());
    EXPECT_EQ(table.GetCell(1, RowOf(950)), "");
    ablauf.Cancel();
    EXPECT_EQ(AblaufStatus(ablauf), "Ende nach 1 Schritt: schrittweiser Ablauf beendet");
    ablauf.Forget();
    EXPECT_FALSE(ablauf.StepBack());
    EXPECT_EQ(AblaufStatus(ablauf), "");
}

// Which cell's text a failed step could not use, as the window marks it;
// the message stays the error's own.
struct TFehlerZelleCase {
    const char* name;
    std::vector<std::string> cells;
    Cells data;
    std::string error;     // empty: the run ends without one
    int32_t fehlerAdresse; // 0: no cell
};

TEST(SchrittAblaufFehlerZelle, NamesTheCellWhoseTextFailed)
{
    const TFehlerZelleCase cases[] = {
        {"BadIntegerInADataCell", {"MOV 1", "950"}, {{950, "5 "}}, NotAnInteger("5 "), 950},
        {"BadValueOperand", {"MOV 0", "1", "ADD 0", "x"}, {}, NotAnInteger("x"), 903},
        {"BadAddressOperand", {"SUB 1", "9x0"}, {}, NotAnInteger("9x0"), 901},
        {"EmptyOperandOfAJumpThatJumps", {"CJP", ""}, {}, NotAnInteger(""), 901},
        {"TheHeaderReadAsANumber", {"MUL 1", "899"}, {}, NotAnInteger("Inhalt"), 899},
        {"AddressBelowTheTable", {"MOV 1", "898"}, {}, IndexError(-1), 901},
        {"StoBelowTheTable", {"MOV 0", "1", "STO", "-5"}, {}, IndexError(-904), 903},
        {"JumpBelowTheTable", {"MOV 0", "1", "JMP", "898"}, {}, IndexError(-1), 903},
        {"DivisionByZeroMode0", {"MOV 0", "4", "DIV 0", "0"}, {}, kDivisionByZero, 902},
        {"DivisionByZeroMode1", {"MOV 0", "4", "DIV 1", "950"}, {{950, "0"}}, kDivisionByZero, 950},
        {"OverflowMode1", {"MOV 0", "-2147483648", "DIV 1", "950"}, {{950, "-1"}}, kIntegerOverflow, 950},
        {"UnknownCommandIsNoError", {"MOV 0", "1", "XYZ"}, {}, "", 0},
        {"ARunWithoutErrorNamesNone", {"MOV 0", "1", "STO", "950"}, {}, "", 0},
    };
    for (const TFehlerZelleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPrgTable table;
        TAblaufProtokoll protokoll;
        TAblauf ablauf(table, protokoll);
        LoadCells(table, c.cells);
        for (const auto& [address, text] : c.data)
            table.SetCell(1, RowOf(address), text);
        ablauf.Start({});
        std::string error = ErrorOf([&] { ablauf.RunToEnd(); });
        EXPECT_EQ(error, c.error.empty() ? "(no error)" : c.error);
        EXPECT_EQ(ablauf.FehlerRow(), c.fehlerAdresse == 0 ? -1 : RowOf(c.fehlerAdresse));
        if (c.fehlerAdresse != 0 && ablauf.Schritte() > 0) {
            // Stepped back, the run goes on from a step that did not fail.
            ASSERT_TRUE(ablauf.StepBack());
            EXPECT_EQ(ablauf.FehlerRow(), -1);
        }
    }
}

// The window gives its table a task's starting program by assignment, and
// the new table can stand at the count of writes that the run last saw.
// The same run must read the new program all the same: its command, its
// operand and the watched cell, whether started anew or stepped on.
struct TNeueTabelleCase {
    const char* name;
    bool move;
    bool stepOn; // the run stood before its first command and steps on
};

TEST(SchrittAblaufNeueTabelle, ReadsTheAssignedProgramAtTheSameCountOfWrites)
{
    const TNeueTabelleCase cases[] = {
        {"CopiedThenStartedAnew", false, false},
        {"MovedThenStartedAnew", true, false},
        {"CopiedThenSteppedOn", false, true},
        {"MovedThenSteppedOn", true, true},
    };
    for (const TNeueTabelleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPrgTable table;
        TAblaufProtokoll protokoll;
        TAblauf ablauf(table, protokoll);
        TAblaufSettings settings;
        settings.Speicher[0] = {true, 901};
        LoadCells(table, {"MOV 0", "5"});
        ablauf.Start(settings);
        ablauf.RunToEnd();
        ASSERT_EQ(ablauf.AC(), 5);
        if (c.stepOn) {
            ASSERT_TRUE(ablauf.StepBack());
        }
        TPrgTable vorlage;
        LoadCells(vorlage, {"ADD 0", "7"});
        ASSERT_EQ(vorlage.Writes(), table.Writes());
        if (c.move)
            table = std::move(vorlage);
        else
            table = vorlage;
        if (c.stepOn) {
            ablauf.RereadBefehl();
            EXPECT_EQ(ablauf.NextBefehl(), "ADD 0");
            ablauf.Step();
        } else {
            ablauf.Start(settings);
            ablauf.RunToEnd();
        }
        EXPECT_EQ(ablauf.AC(), 7);
        EXPECT_EQ(protokoll.Rows().back()[TAblaufColumn::AC].Str(), "7");
        EXPECT_EQ(protokoll.Rows().back()[SpeicherColumn(0)].Str(), "7");
    }
}

} // namespace
