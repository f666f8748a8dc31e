// "Rückgängig" and "Wiederholen": every change of the program taken back
// and done again exactly, across runs, with the breakpoints and a stepping
// run, in memory by what changed.

#include "ArbeitsplatzFixture.h"
#include "HeapInUse.h"
#include "TableState.h"
#include "TestSupport.h"

#include "interpreter/Haltepunkte.h"

#include <functional>
#include <set>

using namespace coretest;

namespace {

const std::vector<std::string> kSumme = {"MOV 0", "5", "ADD 0", "3", "STO", "950"};

// The table's cells up to HS 999, shown or hidden, with its rows and the breakpoints.
struct TPlatzState {
    TableState table;
    std::set<int32_t> haltepunkte;
    bool operator==(const TPlatzState&) const = default;
};

TPlatzState StateOf(const TArbeitsplatz& platz)
{
    return {::StateOf(platz.Table(), RowOf(999) + 1), platz.Haltepunkte().Addresses()};
}

void PrintTo(const TPlatzState& state, std::ostream* out)
{
    *out << state.table << "Haltepunkte:";
    for (int32_t address : state.haltepunkte)
        *out << ' ' << address;
}

struct TUndoCase {
    const char* name;
    int32_t at; // the current cell before the change
    std::function<void(TArbeitsplatz&, const std::string& otherFile)> change;
    std::function<void(TArbeitsplatz&)> prepare = [](TArbeitsplatz&) {}; // before the state before
};

// "Ablauf starten", then "Starten" at each breakpoint.
void RunToTheEnd(TArbeitsplatz& platz)
{
    platz.Run(TAblaufSettings());
    while (platz.Ablauf().IsRunning())
        platz.Continue(TAblaufSettings());
}

void PrintTo(const TUndoCase& c, std::ostream* out)
{
    *out << c.name;
}

class Undo : public ArbeitsplatzTest, public ::testing::WithParamInterface<TUndoCase> {
protected:
    // The program, breakpoints at 902 and 904, and the case's current cell.
    void SetUp() override
    {
        Program(kSumme);
        platz.ToggleHaltepunkt(RowOf(902));
        platz.ToggleHaltepunkt(RowOf(904));
        GetParam().prepare(platz);
        platz.ChooseRow(RowOf(GetParam().at));
    }
};

// Each change, undone, redone and undone again, gives the states before
// and after it exactly, hidden cells and breakpoints too.
TEST_P(Undo, TakesTheChangeBackAndDoesItAgain)
{
    const std::string other = ProgramFile({"JMP", "900", "STO", "999"}, "other.asm");
    const TPlatzState before = StateOf(platz);
    GetParam().change(platz, other);
    const TPlatzState after = StateOf(platz);
    ASSERT_NE(after, before);
    ASSERT_TRUE(platz.CanUndo());

    platz.Undo();
    EXPECT_EQ(StateOf(platz), before);
    EXPECT_TRUE(platz.CanRedo());
    platz.Redo();
    EXPECT_EQ(StateOf(platz), after);
    EXPECT_FALSE(platz.CanRedo());
    platz.Undo();
    EXPECT_EQ(StateOf(platz), before);
}

INSTANTIATE_TEST_SUITE_P(
    Workplace, Undo,
    ::testing::Values(
        TUndoCase{"TypeIntoCell", 902, [](TArbeitsplatz& p, auto&) { p.TypeIntoCell(RowOf(903), "4"); }},
        TUndoCase{"TypedIntoTheLastRowAndGrown", 905,
                  [](TArbeitsplatz& p, auto&) {
                      p.TypeIntoCell(RowOf(906), "X");
                      p.KeyOrClickInTable();
                  }},
        TUndoCase{"PasteGrowingTheTable", 904, [](TArbeitsplatz& p, auto&) { p.Paste("STO\r\n951\r\nEND\r\nX\r\n"); }},
        TUndoCase{"InsertTwoRows", 902, [](TArbeitsplatz& p, auto&) { p.InsertTwoRows(); }},
        TUndoCase{"DeleteTwoRowsWithABreakpoint", 902, [](TArbeitsplatz& p, auto&) { p.DeleteTwoRows(); }},
        TUndoCase{"DeleteTheLastRows", 905, [](TArbeitsplatz& p, auto&) { p.DeleteTwoRows(); }},
        TUndoCase{"NewProgram", 905, [](TArbeitsplatz& p, auto&) { p.NewProgram(); }},
        TUndoCase{"Load", 903, [](TArbeitsplatz& p, const std::string& other) { p.Load(other); }},
        TUndoCase{"RunWritingACell", 902, [](TArbeitsplatz& p, auto&) { RunToTheEnd(p); }},
        TUndoCase{"RunWritingBeyondTheShownRows", 905, [](TArbeitsplatz& p, auto&) { RunToTheEnd(p); },
                  [](TArbeitsplatz& p) { p.TypeIntoCell(RowOf(905), "999"); }},
        TUndoCase{"SteppingRunWithStepsBack", 902,
                  [](TArbeitsplatz& p, auto&) {
                      for (int step = 0; step < 4; ++step)
                          p.SingleStep(TAblaufSettings());
                      p.StepBack();
                      p.SingleStep(TAblaufSettings());
                      p.Continue(TAblaufSettings());
                  }},
        TUndoCase{"FailedLoadHalfWay", 902, [](TArbeitsplatz& p, auto&) {
                      // A file of its header line only loads no row and fails at the fixed row.
                      const std::string path = ::testing::TempDir() + "only-header.asm";
                      WriteBytes(path, "Inhalt\r\n");
                      ErrorOf([&] { p.Load(path); });
                  }}));

// A run's writes are one change, undone apart from the edit before it:
// the pupil gets the program back as it stood before "Ablauf starten".
TEST_F(ArbeitsplatzTest, ChangesAcrossRunsAreUndoneOneByOne)
{
    Program(kSumme);
    std::vector<TPlatzState> states{StateOf(platz)};
    platz.TypeIntoCell(RowOf(903), "4");
    states.push_back(StateOf(platz));
    platz.Run(settings);
    states.push_back(StateOf(platz));
    platz.TypeIntoCell(RowOf(901), "6");
    states.push_back(StateOf(platz));
    for (int step = 0; step < 4; ++step) // the start, then MOV, ADD and STO
        platz.SingleStep(settings);
    ASSERT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "10");
    states.push_back(StateOf(platz));
    platz.InsertTwoRows();
    states.push_back(StateOf(platz));

    for (std::size_t at = states.size() - 1; at > 0; --at) {
        platz.Undo();
        EXPECT_EQ(StateOf(platz), states[at - 1]) << "undone to " << at - 1;
    }
    EXPECT_TRUE(platz.CanUndo()) << "the load before them is a change too";
    for (std::size_t at = 1; at < states.size(); ++at) {
        platz.Redo();
        EXPECT_EQ(StateOf(platz), states[at]) << "redone to " << at;
    }
}

TEST_F(ArbeitsplatzTest, ANewChangeDropsWhatCouldBeRedone)
{
    Program(kSumme);
    platz.TypeIntoCell(RowOf(901), "6");
    platz.Undo();
    platz.TypeIntoCell(RowOf(903), "4");
    EXPECT_FALSE(platz.CanRedo());
    platz.Undo();
    EXPECT_EQ(Inhalt(), kSumme);
}

TEST_F(ArbeitsplatzTest, WhatChangesNothingIsNoChange)
{
    Program(kSumme);
    platz.Undo(); // the load
    ASSERT_FALSE(platz.CanUndo());
    platz.TypeIntoCell(RowOf(901), "");
    platz.TypeIntoCell(RowOf(902), "");
    platz.ChooseRow(RowOf(903));
    platz.KeyOrClickInTable();
    EXPECT_FALSE(platz.CanUndo());
    platz.Undo();
    EXPECT_TRUE(platz.CanRedo()) << "an undo with nothing to undo keeps the redo";
}

// An edit of cells undone during stepping is read at the next step, as a
// typed one; the run's own writes or moved rows undone end the run, with
// the reason in the status line.
TEST_F(ArbeitsplatzTest, UndoDuringSteppingKeepsTheRunOnlyForEditedCells)
{
    Program(kSumme);
    platz.SingleStep(settings);
    platz.TypeIntoCell(RowOf(900), "MOV 0");
    platz.TypeIntoCell(RowOf(901), "7");
    platz.Undo();
    EXPECT_TRUE(platz.Ablauf().IsRunning());
    platz.SingleStep(settings);
    EXPECT_EQ(platz.Ablauf().AC(), 5) << "the step reads the cell as the undo left it";

    for (int step = 0; step < 3; ++step)
        platz.SingleStep(settings);
    ASSERT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "8");
    ASSERT_TRUE(platz.Ablauf().IsRunning());
    notices.clear();
    platz.Undo();
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "");
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::KeinAblauf);
    EXPECT_EQ(platz.StatusText(),
              "Schrittweiser Ablauf beendet: das Programm wurde ge\xE4ndert (r\xFC"
              "ckg\xE4ngig gemacht)");
    EXPECT_EQ(notices, (std::vector<TParts>{{TPart::Table, TPart::Ablauf, TPart::Haltepunkte}}));
    platz.Redo();
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "8");
    EXPECT_EQ(platz.StatusText(), "") << "no run was open to end";

    platz.Run(settings);
    ASSERT_EQ(platz.Ablauf().State(), TAblaufState::Beendet);
    platz.Undo();
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::KeinAblauf);
    EXPECT_EQ(platz.StatusText(), "") << "the end of a run that had ended no longer fits the table";
}

TEST_F(ArbeitsplatzTest, ARunAfterAnUndoReadsTheProgramAsItIsBack)
{
    Program(kSumme);
    platz.Run(settings);
    platz.TypeIntoCell(RowOf(901), "1");
    platz.Undo();
    platz.Run(settings);
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "8");
}

TEST_F(ArbeitsplatzTest, ADemonstrationTakesNoUndo)
{
    Program(kSumme);
    platz.TypeIntoCell(RowOf(901), "6");
    platz.StartVorfuehrung(settings);
    EXPECT_FALSE(platz.CanUndo());
    platz.Undo();
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(901)), "6");
    platz.StopVorfuehrung();
    EXPECT_TRUE(platz.CanUndo());
}

TEST_F(ArbeitsplatzTest, TheTasksStartingProgramIsUndoneToTheEmptyTable)
{
    ProgramFile(kSumme, "start.asm");
    WriteBytes(PathOf("t.aufgabe"),
               "titel = \"Summe\"\nvorlage = \"start.asm\"\n"
               "[[fall]]\nvorher = { 950 = 3 }\nnachher = { 950 = 3 }\n");
    const TPlatzState empty = StateOf(platz);
    platz.OpenAufgabe(PathOf("t.aufgabe"));
    ASSERT_EQ(Inhalt(), kSumme);
    const TPlatzState loaded = StateOf(platz);
    platz.Undo();
    EXPECT_EQ(StateOf(platz), empty);
    platz.Redo();
    EXPECT_EQ(StateOf(platz), loaded);
}

// A one-cell edit costs the same in a table of 10000 rows as in one of
// ten: the history keeps what changed, not the table.
TEST_F(ArbeitsplatzTest, AnEditCostsByWhatChangedNotByTheTable)
{
    auto editCost = [this](std::size_t rows) {
        Program(std::vector<std::string>(rows, "ADD 1"));
        const std::size_t kept = platz.History().Bytes();
        const long long heap = HeapInUse();
        platz.TypeIntoCell(RowOf(905), "SUB 1");
        return std::pair{platz.History().Bytes() - kept, HeapInUse() - heap};
    };
    const auto [small, smallHeap] = editCost(10);
    const auto [large, largeHeap] = editCost(10000);
    EXPECT_EQ(large, small);
    EXPECT_LT(large, 256u);
    EXPECT_LT(largeHeap, 1024) << "heap bytes the edit took";
    EXPECT_LT(smallHeap, 1024);
}

// The changes kept stay within the limit: the oldest go, and one that
// alone takes more than a quarter of it takes every earlier one with it.
TEST(EditHistory, KeepsWithinItsLimit)
{
    constexpr std::size_t kLimit = 4096;
    TPrgTable table;
    THaltepunkte haltepunkte;
    TEditHistory history(table, haltepunkte, kLimit);
    for (int32_t row = 1; row < 200; ++row) {
        auto recording = history.Record(TEditKind::Edit);
        table.SetCell(kContentColumn, row, "x");
    }
    EXPECT_LE(history.Bytes(), kLimit);
    EXPECT_GT(history.Bytes(), kLimit / 2);
    int undone = 0;
    while (history.Undo())
        ++undone;
    EXPECT_GT(undone, 10);
    EXPECT_LT(undone, 199);
    EXPECT_EQ(table.GetCell(kContentColumn, 199 - undone), "x") << "the oldest went";
    EXPECT_EQ(table.GetCell(kContentColumn, 200 - undone), "");

    auto writeRows = [&](int32_t rows, const char* text) {
        auto recording = history.Record(TEditKind::Rows);
        for (int32_t row = 1; row <= rows; ++row)
            table.SetCell(kContentColumn, row, text);
    };
    writeRows(10, "y");
    EXPECT_TRUE(history.CanUndo());
    writeRows(100, "z");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Bytes(), 0u);
}

TEST(EditHistory, KeepsAtMostItsNumberOfChanges)
{
    TPrgTable table;
    THaltepunkte haltepunkte;
    TEditHistory history(table, haltepunkte);
    for (std::size_t change = 0; change < TEditHistory::kMaxChanges + 5; ++change) {
        auto recording = history.Record(TEditKind::Edit);
        table.SetCell(kContentColumn, 1, std::to_string(change));
    }
    std::size_t undone = 0;
    while (history.Undo())
        ++undone;
    EXPECT_EQ(undone, TEditHistory::kMaxChanges);
    EXPECT_EQ(table.GetCell(kContentColumn, 1), "4");
}

// kelvaro-run undoes nothing: its workplace keeps nothing for it.
TEST(EditHistory, ALimitOfNoBytesKeepsNothing)
{
    TArbeitsplatz platz(0);
    platz.TypeIntoCell(1, "MOV 0");
    platz.InsertTwoRows();
    EXPECT_FALSE(platz.CanUndo());
    platz.Undo();
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, 1), "");
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, 3), "MOV 0");
    EXPECT_EQ(platz.History().Bytes(), 0u);
}

} // namespace
