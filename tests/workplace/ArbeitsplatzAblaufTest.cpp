// The workplace's run: starting, stepping, going on to breakpoints and
// back, the demonstration's steps, the program check, the status line and
// the marks, and a run that fails half-way.

#include "ArbeitsplatzFixture.h"
#include "TestSupport.h"

#include <fstream>
#include <functional>

using namespace coretest;

namespace {

// Four steps from 900 to 906, then the empty command cell at 908.
const std::vector<std::string> kZaehlen = {"MOV 0", "1", "ADD 0", "1", "ADD 0", "1", "STO", "950", ""};
// What one run or step operation reports in its single notice: a step may write a cell, adds a
// protocol row and moves the run on. An operation that fails half-way reports the same three
// parts.
const TParts kRunParts{TPart::Table, TPart::Protokoll, TPart::Ablauf};

// One row of the table below: the breakpoints set beforehand, the operations to perform, and how
// the run must stand afterwards.
struct TRunCase {
    const char* name;
    std::vector<int32_t> haltepunkte; // addresses
    std::function<void(TArbeitsplatz&, const TAblaufSettings&)> operations;
    // Steps taken in the current run, not over all operations: a second Run counts from 0 again.
    int32_t schritte;
    TAblaufState state;
    bool atHaltepunkt;
    std::size_t notices; // one per operation that did something
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const TRunCase& c, std::ostream* out)
{
    *out << c.name;
}

class Run : public ArbeitsplatzTest, public ::testing::WithParamInterface<TRunCase> {};

// Sets the breakpoints before the operations and then compares the run's counters, its protocol
// and the notices with the case.
TEST_P(Run, EndsWhereTheOperationsLeaveIt)
{
    const TRunCase& c = GetParam();
    Program(kZaehlen);
    for (int32_t address : c.haltepunkte)
        platz.ToggleHaltepunkt(RowOf(address));
    // Loading was already forgotten by Program, but the toggles above send notices of their own,
    // which must not count towards the operations.
    notices.clear();
    c.operations(platz, settings);
    EXPECT_EQ(platz.Ablauf().Schritte(), c.schritte);
    EXPECT_EQ(platz.Ablauf().State(), c.state);
    EXPECT_EQ(platz.Ablauf().IsAtHaltepunkt(), c.atHaltepunkt);
    // The protocol opens with a row for the state before the first step, so 4 steps leave 5 rows.
    EXPECT_EQ(platz.Protokoll().Rows().size(), std::size_t(c.schritte) + 1);
    // Comparing the whole list checks the number of notices and the parts of each at once.
    EXPECT_EQ(notices, std::vector<TParts>(c.notices, kRunParts));
}

using TOps = std::function<void(TArbeitsplatz&, const TAblaufSettings&)>;
// Shared by the cases that differ only in their breakpoints.
const TOps kRun = [](TArbeitsplatz& p, const TAblaufSettings& s) { p.Run(s); };

// The breakpoint cases rest on the addresses of kZaehlen: after 1, 2, 3 and 4 steps BZ stands at
// 902, 904, 906 and 908. A run pauses before it executes the command at a breakpoint, so one at
// 904 leaves 2 steps taken.
INSTANTIATE_TEST_SUITE_P(
    Workplace, Run,
    ::testing::Values(
        TRunCase{"RunGoesToTheEnd", {}, kRun, 4, TAblaufState::Beendet, false, 1},
        TRunCase{"RunPausesAtABreakpoint", {904}, kRun, 2, TAblaufState::Laeuft, true, 1},
        TRunCase{"RunStartsAnew", {904},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // The second Run begins at 900 again and pauses at 904 once more. Had it gone
                     // on, the count would be 4 and the run ended.
                     p.Run(s);
                     p.Run(s);
                 },
                 2, TAblaufState::Laeuft, true, 2},
        TRunCase{"ContinuePassesTheBreakpointItStandsAt", {904},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // Run pauses at 904 after 2 steps. Continue must execute the command there
                     // without checking its breakpoint first, or it would never get away from it;
                     // steps 3 and 4 then lead to the end.
                     p.Run(s);
                     p.Continue(s);
                 },
                 4, TAblaufState::Beendet, false, 2},
        TRunCase{"ContinueStopsAtTheNextBreakpoint", {902, 906},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // Run pauses at 902 after 1 step. Continue passes 902 but still heeds 906,
                     // which it reaches after step 3.
                     p.Run(s);
                     p.Continue(s);
                 },
                 3, TAblaufState::Laeuft, true, 2},
        TRunCase{"ContinueWithoutAStepAnyRunStartsOne", {904},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) { p.Continue(s); }, 2, TAblaufState::Laeuft, true, 1},
        TRunCase{"SingleStepStartsThenSteps", {902},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // The first call only starts the run, with 0 steps taken; the other two
                     // execute 900 and 902. The breakpoint at 902 does not hold single steps up,
                     // and BZ ends at 904, where there is none.
                     for (int i = 0; i < 3; ++i)
                         p.SingleStep(s);
                 },
                 2, TAblaufState::Laeuft, false, 3},
        TRunCase{"StepBackTakesAnEndedRunUp", {},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // The run has ended after 4 steps. Taking the last one back leaves 3 and
                     // makes the run a running one again, so it can be stepped on from there.
                     p.Run(s);
                     p.StepBack();
                 },
                 3, TAblaufState::Laeuft, false, 2},
        TRunCase{"StepBackToAProtocolRow", {},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // The protocol row's index is the number of steps that remain: row 1 keeps
                     // the first step and takes back steps 4, 3 and 2.
                     p.Run(s);
                     p.StepBackTo(1);
                 },
                 1, TAblaufState::Laeuft, false, 2},
        TRunCase{"StepBackToNoRowDoesNothing", {},
                 [](TArbeitsplatz& p, const TAblaufSettings& s) {
                     // -1 stands for no row. The run stays ended, and the one notice expected is
                     // Run's own.
                     p.Run(s);
                     p.StepBackTo(-1);
                 },
                 4, TAblaufState::Beendet, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A load that fails leaves only the header row, and the run still reads
// the text that stood at 900 from its start on; a breakpoint there pauses
// the run but ends it no other way than a run without one.
TEST_F(ArbeitsplatzTest, ABreakpointAt900BeyondTheRowsEndsTheRunAsAFullRunDoes)
{
    // Text and breakpoint are set at 902, and deleting the pair 900/901 then moves both to 900.
    // This leaves a breakpoint at 900 that the failing load below does not clear.
    platz.ChooseRow(3);
    platz.TypeIntoCell(3, "\x04");
    platz.ToggleHaltepunkt(3);
    platz.ChooseRow(1);
    platz.DeleteTwoRows();
    // Creates a file without even a header line, which makes the load fail and leaves the table
    // with its header row alone.
    std::ofstream(PathOf("leer.asm")).flush();
    EXPECT_NE(ErrorOf([&] { platz.Load(PathOf("leer.asm")); }), "(no error)");
    // The rest of the test is about a table without program rows, so it stops here if there are
    // any.
    ASSERT_EQ(platz.Table().RowCount(), 1);
    // The reference run gets its own table and protocol, so nothing it writes can reach the
    // workplace's run.
    TPrgTable copy = platz.Table();
    TAblaufProtokoll protokoll;
    // This run knows no breakpoints. How it ends and how many protocol rows it leaves is the
    // measure for the paused and continued run below.
    const TAblaufEnde ende = AblaufStarten(copy, settings, protokoll);
    platz.Run(settings);
    EXPECT_TRUE(platz.Ablauf().IsAtHaltepunkt());
    platz.Continue(settings);
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::Beendet);
    EXPECT_EQ(platz.Ablauf().Ende(), ende);
    EXPECT_EQ(platz.Protokoll().Rows().size(), protokoll.Rows().size());
}

// STO writes 1 + 1 + 1 = 3 into 950, a cell behind the program that was empty before. Stepping
// back must restore that empty text as well as the counters.
TEST_F(ArbeitsplatzTest, StepBackWritesBackWhatTheStepReplaced)
{
    Program(kZaehlen);
    platz.Run(settings);
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "3");
    platz.StepBack();
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "");
}

TEST_F(ArbeitsplatzTest, TheStatusLineSaysWhereTheRunStandsAndWhyItEnded)
{
    Program(kZaehlen);
    // Without a run there is nothing to say, so the line is empty.
    EXPECT_EQ(platz.StatusText(), "");
    platz.SingleStep(settings);
    platz.SingleStep(settings);
    // The first SingleStep started the run and the second executed MOV, hence step 1 with AC 1.
    // The literal is split after \xE4 because a hex escape takes in all hex digits that follow,
    // and the c of "chster" is one.
    EXPECT_EQ(platz.StatusText(), "Schritt 1 \xB7 BZ 902 \xB7 AC 1 \xB7 n\xE4" "chster Befehl: ADD 0");
    // Continue takes steps 2 to 4 and comes to 908, whose empty command cell ends the run.
    platz.Continue(settings);
    EXPECT_EQ(platz.StatusText(), "Ende nach 4 Schritten: leere Befehlszelle bei HS 908");
}

// The window's form of the run's end: German quotes and a hint at the
// limiter; the plain form, which kelvaro-run prints, stays as it was.
TEST_F(ArbeitsplatzTest, TheWindowsStatusQuotesAndHintsAtTheLimiter)
{
    // The jump leads to itself and never meets an empty command cell, so with the limiter off the
    // run ends at 16000 steps.
    Program({"JMP", "900"});
    platz.Run(settings);
    EXPECT_EQ(platz.StatusText(), "Ende nach 16000 Schritten: 16000 Schritte erreicht");
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster),
              "Ende nach 16000 Schritten: 16000 Schritte erreicht (Begrenzer einschalten?)");
    // With the limiter on, its own limit of 5 ends the same loop. The text names the limiter, and
    // the hint to switch it on is gone.
    settings.Begrenzer = true;
    settings.Grenze = 5;
    platz.Run(settings);
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), "Ende nach 5 Schritten: Begrenzer: 5 Schritte");
    // The limiter is still on here, but the run ends before it matters. The unknown command counts
    // as a step, and the text uses the singular for one.
    Program({"HALT"});
    platz.Run(settings);
    EXPECT_EQ(platz.StatusText(), "Ende nach 1 Schritt: unbekannter Befehl \"HALT\" bei HS 900");
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster),
              "Ende nach 1 Schritt: unbekannter Befehl \x84HALT\x93 bei HS 900");
}

// What the user changes while stepping shows at once: the command typed at
// BZ, and the pair of rows that dropped the run until the program is replaced.
TEST_F(ArbeitsplatzTest, TheStatusLineFollowsEditsDuringASteppingRun)
{
    // Two single steps bring the run to BZ 902, which is row 3, the cell typed into below.
    Program(kZaehlen);
    platz.SingleStep(settings);
    platz.SingleStep(settings);
    platz.TypeIntoCell(3, "sub 0");
    // The line is made from the table as it is now, not from what stood there when the step was
    // taken; the command typed in lower case is shown in capitals.
    EXPECT_EQ(platz.StatusText(), "Schritt 1 \xB7 BZ 902 \xB7 AC 1 \xB7 n\xE4" "chster Befehl: SUB 0");
    platz.InsertTwoRows();
    EXPECT_EQ(platz.StatusText(),
              "Schrittweiser Ablauf beendet: das Programm wurde ge\xE4ndert (2 Zeilen eingef\xFCgt)");
    // The inserted rows ended the run, so there is no step to take back, and the reason for the
    // end must outlast the attempt.
    platz.StepBack();
    EXPECT_EQ(platz.StatusText(),
              "Schrittweiser Ablauf beendet: das Programm wurde ge\xE4ndert (2 Zeilen eingef\xFCgt)");
    platz.NewProgram();
    EXPECT_EQ(platz.StatusText(), "");
}

// The run's rows and the cells it wrote up to the error stay and are shown;
// the status line names the error once the frame that caught it hands it on.
TEST_F(ArbeitsplatzTest, ARunThatFailsIsShownAsFarAsItGotAndItsErrorIsTheStatus)
{
    // MOV and STO succeed and the division at 904 is the third step, so there is something to keep
    // when it fails.
    Program({"MOV 0", "6", "STO", "950", "DIV 0", "0"});
    // Run throws the error on to its caller, yet the single notice checked below is sent all the
    // same, so listeners can show the partial run.
    EXPECT_EQ(ErrorOf([&] { platz.Run(settings); }), kDivisionByZero);
    // The row for the start and one for each of the two completed steps; the failed division adds
    // none.
    EXPECT_EQ(platz.Protokoll().Rows().size(), 3u);
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "6");
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::Fehler);
    EXPECT_EQ(notices, std::vector<TParts>{kRunParts});

    // The caller that caught the error hands its text back. That changes the status line alone, so
    // the notice names only the run.
    platz.OperationFailed(kDivisionByZero);
    EXPECT_EQ(platz.StatusText(), kDivisionByZero + ".");
    EXPECT_EQ(notices.back(), TPart::Ablauf);
}

// The window's status line names the cell whose text failed and marks it
// until the next edit; the runner's line and the box's text stay the error's.
TEST_F(ArbeitsplatzTest, AFailedRunNamesAndMarksTheCellWhoseTextFailed)
{
    // The cell expected to be marked is the one whose text was at fault. ADD 1 at 902 takes its
    // operand from 905, where "5 " with its trailing blank is no integer, so 905 is marked. DIV 1
    // at 902 likewise leads to the 0 in 904. With DIV 0 the divisor stands beside the command, and
    // the command's cell 902 is marked.
    const struct {
        const char* name;
        std::vector<std::string> program;
        std::string error;
        // The address of the cell to be marked, turned into a row by RowOf.
        int32_t fehler;
    } cases[] = {
        {"BadInteger", {"MOV 0", "1", "ADD 1", "905", "", "5 "}, NotAnInteger("5 "), 905},
        {"DivisionMode0", {"MOV 0", "1", "DIV 0", "0"}, kDivisionByZero, 902},
        {"DivisionMode1", {"MOV 0", "1", "DIV 1", "904", "0"}, kDivisionByZero, 904},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program(c.program);
        EXPECT_EQ(ErrorOf([&] { platz.Run(settings); }), c.error);
        platz.OperationFailed(c.error);
        EXPECT_EQ(platz.FehlerRow(), RowOf(c.fehler));
        EXPECT_EQ(platz.StatusText(), ErrorBoxText(c.error));
        // The window's form puts the address before the error; the plain form checked above gives
        // the same text as the error box.
        const std::string named = "Fehler in HS " + std::to_string(c.fehler) + ": " + c.error;
        EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), named);

        platz.ChooseRow(1);
        EXPECT_EQ(platz.FehlerRow(), RowOf(c.fehler)) << "moving the current cell is no edit";
        // Editing takes the mark away, but the status line still tells of the run that failed, so
        // mark and text are kept apart.
        platz.TypeIntoCell(RowOf(c.fehler), "1");
        EXPECT_EQ(platz.FehlerRow(), -1);
        EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), named) << "the status line keeps the error";
    }
    // MOV 1 reads 950, a cell behind the program's rows. Its empty text is no integer, and the
    // mark has to work for such a row too.
    Program({"MOV 1", "950"});
    EXPECT_NE(ErrorOf([&] { platz.Run(settings); }), "(no error)");
    platz.OperationFailed(NotAnInteger(""));
    EXPECT_EQ(platz.FehlerRow(), RowOf(950));
    // A later failure of another operation is shown as it is: no cell of it failed.
    const std::string saveError = ErrorOf([&] { platz.Save(PathOf("no-such-folder/p.asm")); });
    // The following checks need a save that really failed.
    ASSERT_NE(saveError, "(no error)");
    platz.OperationFailed(saveError);
    // The message is not the one the run failed with, so it is shown without an address, although
    // the mark of the earlier failure is still there.
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), ErrorBoxText(saveError));
    EXPECT_EQ(platz.FehlerRow(), RowOf(950)) << "the cell stays marked";
    platz.Paste("7");
    EXPECT_EQ(platz.FehlerRow(), -1) << "a paste is an edit";

    // Text typed into 950 makes the run fail there, and gives Undo an edit to take back.
    Program({"MOV 1", "950"});
    platz.TypeIntoCell(RowOf(950), "x");
    EXPECT_NE(ErrorOf([&] { platz.Run(settings); }), "(no error)");
    // The failed run sets the mark itself: OperationFailed has not been called here.
    EXPECT_EQ(platz.FehlerRow(), RowOf(950));
    platz.Undo();
    EXPECT_EQ(platz.Table().GetCell(kContentColumn, RowOf(950)), "");
    EXPECT_EQ(platz.FehlerRow(), -1) << "an edit undone changes the table as well";
}

// The cell the last step wrote stays marked when the run ends, until an edit.
TEST_F(ArbeitsplatzTest, TheLastWritesMarkStaysAfterTheEnd)
{
    // STO is the last command, so its write is the last thing the run does before it ends at 904.
    Program({"MOV 0", "1", "STO", "950"});
    platz.Run(settings);
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::Beendet);
    EXPECT_EQ(platz.WrittenRow(), RowOf(950));
    EXPECT_EQ(platz.FehlerRow(), -1);
    // 903 holds the address STO writes to. The edit clears the old mark and sends the next run's
    // write to 951.
    platz.TypeIntoCell(RowOf(903), "951");
    EXPECT_EQ(platz.WrittenRow(), -1);
    // Three calls for two commands: one starts the run, then MOV and STO are executed.
    platz.SingleStep(settings);
    platz.SingleStep(settings);
    platz.SingleStep(settings);
    EXPECT_EQ(platz.WrittenRow(), RowOf(951)) << "a new run marks again";
    platz.InsertTwoRows();
    EXPECT_EQ(platz.WrittenRow(), -1) << "the rows moved";
}

// A demonstration the user stopped says so until the run goes on; one that
// stopped at a breakpoint or at its end says why instead.
TEST_F(ArbeitsplatzTest, APausedDemonstrationSaysAngehalten)
{
    // What a stop adds to the end of the window's status line; the text before it must stay the
    // same.
    const std::string angehalten = " \xB7 Vorf\xFChrung angehalten";
    Program(kZaehlen);
    platz.StartVorfuehrung(settings);
    platz.StepVorfuehrung();
    // Taken while the demonstration plays, as the text to compare with once it is stopped and
    // resumed.
    const std::string machine = platz.StatusText(TStatusForm::Fenster);
    platz.StopVorfuehrung();
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), machine + angehalten);
    platz.StopVorfuehrung();
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), machine + angehalten) << "a second stop changes nothing";
    // Starting again resumes the run where it stood, so the text equals the earlier one, step
    // number included.
    platz.StartVorfuehrung(settings);
    EXPECT_EQ(platz.StatusText(TStatusForm::Fenster), machine);
    platz.StopVorfuehrung();
    platz.SingleStep(settings);
    // rfind with position 0 tests for a prefix. The addition belongs to the paused demonstration
    // and goes when the run moves on.
    EXPECT_EQ(platz.StatusText().rfind("Schritt 2", 0), 0u) << platz.StatusText();

    // The run stands at 904 after step 2. Playing on takes step 3 and then stops at 906.
    platz.ToggleHaltepunkt(RowOf(906));
    platz.StartVorfuehrung(settings);
    while (platz.StepVorfuehrung()) {
    }
    EXPECT_EQ(platz.StatusText().rfind("Haltepunkt bei HS 906", 0), 0u) << platz.StatusText();
    // Run pauses at the same breakpoint but plays no demonstration, so the stop that follows must
    // leave the text alone.
    platz.Run(settings);
    platz.StopVorfuehrung();
    EXPECT_EQ(platz.StatusText().rfind("Haltepunkt bei HS 906", 0), 0u) << "no demonstration was stopped";
}

// The run ended normally and has its own closing line. An error from elsewhere neither replaces
// that line nor sends a notice.
TEST_F(ArbeitsplatzTest, AFailureThatEndedNoRunLeavesTheStatusLine)
{
    Program(kZaehlen);
    platz.Run(settings);
    notices.clear();
    const std::string status = platz.StatusText();
    platz.OperationFailed("Datei nicht gefunden");
    EXPECT_EQ(platz.StatusText(), status);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ArbeitsplatzTest, TheMarksOfASteppingRun)
{
    // Three calls start the run and execute MOV and STO. ADD at 904 is next, and 950 is the cell
    // just written.
    Program({"MOV 0", "1", "STO", "950", "ADD 0", "1", ""});
    for (int i = 0; i < 3; ++i)
        platz.SingleStep(settings);
    EXPECT_EQ(platz.NextBefehlRow(), RowOf(904));
    EXPECT_EQ(platz.WrittenRow(), RowOf(950));
    EXPECT_EQ(platz.BefehlRowOfStep(2), RowOf(902));
    // No row, the start row, which no command produced, and a step not yet taken.
    for (int none : {-1, 0, 3})
        EXPECT_EQ(platz.BefehlRowOfStep(none), -1) << none;
    platz.Continue(settings);
    EXPECT_EQ(platz.NextBefehlRow(), -1) << "an ended run marks nothing";
    // The last step was ADD, which writes no cell, so the mark of the STO before it is gone.
    EXPECT_EQ(platz.WrittenRow(), -1);
    EXPECT_EQ(platz.BefehlRowOfStep(3), RowOf(904)) << "the protocol stays";
}

TEST_F(ArbeitsplatzTest, PrgCheckEndsASteppingRunAndGivesTheNotices)
{
    // The unknown command at 902 is found by the check although the run has only been started and
    // has not reached it.
    Program({"MOV 0", "1", "XYZ", "", "ADD 0", "1"});
    platz.SingleStep(settings);
    notices.clear();
    EXPECT_EQ(platz.PrgCheck(), std::vector<std::string>{"Unbekannter Befehl in HS 902"});
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::Abgebrochen);
    // The check alters neither table nor protocol, so the notice names the run alone.
    EXPECT_EQ(notices, std::vector<TParts>{TPart::Ablauf});
}

TEST_F(ArbeitsplatzTest, ADemonstrationPlaysToTheEnd)
{
    Program(kZaehlen);
    platz.StartVorfuehrung(settings);
    // Starting takes no step: the protocol holds just the row for the state before the first one.
    EXPECT_EQ(platz.Protokoll().Rows().size(), 1u);
    EXPECT_TRUE(platz.IsVorfuehrungPlaying());
    int steps = 0;
    while (platz.StepVorfuehrung())
        ++steps;
    // The return value says whether the demonstration goes on, so the step that ends the run is
    // taken but returns false.
    EXPECT_EQ(steps, 3) << "the fourth step ends the run";
    EXPECT_EQ(platz.Ablauf().State(), TAblaufState::Beendet);
    EXPECT_FALSE(platz.IsVorfuehrungPlaying());
    EXPECT_FALSE(platz.StepVorfuehrung()) << "a stopped demonstration takes no step";
    EXPECT_EQ(platz.Ablauf().Schritte(), 4);
}

TEST_F(ArbeitsplatzTest, ADemonstrationStopsAtABreakpointAndPassesItWhenPlayedOn)
{
    Program(kZaehlen);
    platz.ToggleHaltepunkt(RowOf(904));
    platz.StartVorfuehrung(settings);
    // Two steps bring BZ to 904. The second still returns true; the breakpoint is noticed by the
    // third call, which returns false without taking a step.
    EXPECT_TRUE(platz.StepVorfuehrung());
    EXPECT_TRUE(platz.StepVorfuehrung());
    EXPECT_FALSE(platz.StepVorfuehrung());
    EXPECT_TRUE(platz.Ablauf().IsAtHaltepunkt());
    EXPECT_EQ(platz.Ablauf().BZ(), 904);

    platz.StartVorfuehrung(settings);
    // Starting at a breakpoint resumes the paused run, and its next step passes 904 as Continue
    // does.
    EXPECT_EQ(platz.Ablauf().Schritte(), 2) << "the run goes on, not anew";
    EXPECT_TRUE(platz.StepVorfuehrung());
    EXPECT_EQ(platz.Ablauf().BZ(), 906);
}

TEST_F(ArbeitsplatzTest, AStepThatFailsEndsTheDemonstration)
{
    // The first step succeeds, so the failing division meets a demonstration that is playing.
    Program({"MOV 0", "1", "DIV 0", "0"});
    platz.StartVorfuehrung(settings);
    EXPECT_TRUE(platz.StepVorfuehrung());
    notices.clear();
    // The error reaches the caller, and the demonstration has stopped by then, so a timer or loop
    // driving it would take no further step.
    EXPECT_EQ(ErrorOf([&] { platz.StepVorfuehrung(); }), kDivisionByZero);
    EXPECT_FALSE(platz.IsVorfuehrungPlaying());
    EXPECT_EQ(notices, std::vector<TParts>{kRunParts});
}

TEST_F(ArbeitsplatzTest, WhatTheUserDoesElseStopsTheDemonstration)
{
    // Edits such as typing or pasting are not in this list: while a demonstration plays they are
    // ignored instead of stopping it.
    const std::pair<const char*, std::function<void(TArbeitsplatz&)>> operations[] = {
        {"StopVorfuehrung", [](TArbeitsplatz& p) { p.StopVorfuehrung(); }},
        {"Run", [this](TArbeitsplatz& p) { p.Run(settings); }},
        {"Continue", [this](TArbeitsplatz& p) { p.Continue(settings); }},
        {"SingleStep", [this](TArbeitsplatz& p) { p.SingleStep(settings); }},
        {"StepBack", [](TArbeitsplatz& p) { p.StepBack(); }},
        {"StepBackTo", [](TArbeitsplatz& p) { p.StepBackTo(0); }},
        {"PrgCheck", [](TArbeitsplatz& p) { p.PrgCheck(); }},
        {"NewProgram", [](TArbeitsplatz& p) { p.NewProgram(); }},
        {"Load", [this](TArbeitsplatz& p) { p.Load(PathOf("p.asm")); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // Reloads for each operation, so none sees what the one before it did, and writes the
        // p.asm that Load reads.
        Program(kZaehlen);
        platz.StartVorfuehrung(settings);
        // One step taken gives StepBack and StepBackTo something to take back.
        platz.StepVorfuehrung();
        notices.clear();
        operation(platz);
        EXPECT_FALSE(platz.IsVorfuehrungPlaying());
        // Stopping the demonstration is part of the operation's own notice and sends none of its
        // own.
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_TRUE(notices.front().Contains(TPart::Ablauf));
    }
}

TEST_F(ArbeitsplatzTest, BreakpointsAndAStepNumberTypedIntoTheProtocol)
{
    Program(kZaehlen);
    platz.Run(settings);
    notices.clear();
    // The second toggle at 902 takes the breakpoint away again. Three toggles and the clearing
    // give four notices, the typing one more.
    platz.ToggleHaltepunkt(RowOf(902));
    platz.ToggleHaltepunkt(RowOf(906));
    platz.ToggleHaltepunkt(RowOf(902));
    EXPECT_FALSE(platz.Haltepunkte().Contains(902));
    EXPECT_TRUE(platz.Haltepunkte().Contains(906));
    platz.ClearHaltepunkte();
    EXPECT_TRUE(platz.Haltepunkte().IsEmpty());
    // Row 2 exists because the run left five rows. The cell takes any text, not just numbers.
    platz.TypeIntoSchritt(2, "zwei");
    EXPECT_EQ(platz.Protokoll().Rows()[2][TAblaufColumn::Schritt], "zwei");
    EXPECT_EQ(notices, (std::vector<TParts>{TPart::Haltepunkte, TPart::Haltepunkte, TPart::Haltepunkte,
                                            TPart::Haltepunkte, TPart::Protokoll}));
}

// Continue without a stepping run runs as "Ablauf starten": one operation,
// one notice, and the listener sees the run as it ended.
TEST_F(ArbeitsplatzTest, AListenerHearsOnceAfterTheChange)
{
    Program(kZaehlen);
    // Registered beside the fixture's listener, which goes on recording. It reads the protocol
    // during the call, so a notice sent too early would show fewer than 1 + 4 rows.
    std::vector<std::size_t> rowsSeen;
    platz.Listen([&](TParts) { rowsSeen.push_back(platz.Protokoll().Rows().size()); });
    platz.Continue(settings);
    EXPECT_EQ(rowsSeen, std::vector<std::size_t>{5});
    EXPECT_EQ(notices, std::vector<TParts>{kRunParts});
}

} // namespace
