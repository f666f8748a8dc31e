// The run (AblaufStarten) and its protocol.

#include "TestSupport.h"
#include "RecognitionCases.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

using namespace coretest;

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;
using Cells = std::vector<std::pair<int32_t, std::string>>; // address, text

// A protocol row with the three watch fields given or empty.
Row R(std::string schritt, std::string bz, std::string ac, std::string s1 = "", std::string s2 = "",
      std::string s3 = "")
{
    return {std::move(schritt), std::move(bz), std::move(ac), std::move(s1), std::move(s2), std::move(s3)};
}

// The row each run begins with, before any step: step 0, no BZ and an accumulator of 0. Only the
// watch fields can differ from run to run.
Row StartRow(std::string s1 = "", std::string s2 = "", std::string s3 = "")
{
    return R("0", "", "0", std::move(s1), std::move(s2), std::move(s3));
}

// Each test gets a new table, settings and protocol. It fills the table with Program and Store,
// switches on what it needs with Limit and Watch, runs through StartOk or StartError, and then
// compares the protocol or the cells. The settings have to be made before the run, which reads
// them when it starts.
class Run : public ::testing::Test {
protected:
    TPrgTable table;
    TAblaufSettings settings; // limiter off, watch slots off
    TAblaufProtokoll protokoll;

    // The texts from address 900 on; RowCount = header + cells.
    void Program(const std::vector<std::string>& cells) { LoadCells(table, cells); }
    // Leaves the row count as Program set it, so a text stored past the last program cell stays
    // hidden. Several tests depend on that difference between stored and shown.
    void Store(int32_t address, const std::string& text) { table.SetCell(1, RowOf(address), text); }
    void Store(const Cells& cells)
    {
        for (const auto& [address, text] : cells)
            Store(address, text);
    }
    // Returns a string of its own, so a text taken before a run can still be compared after the
    // run has written to the cell.
    std::string Cell(int32_t address) const { return std::string(table.GetCell(1, RowOf(address))); }
    void Limit(int32_t grenze)
    {
        settings.Begrenzer = true;
        settings.Grenze = grenze;
    }
    // Slots count from 1 here and from 0 in the settings: Watch(3, 950) sets Speicher[2] and shows
    // up in the last protocol column. A slot out of range throws from at().
    void Watch(int slot, int32_t address) { settings.Speicher.at(slot - 1) = {true, address}; }

    void Start() { AblaufStarten(table, settings, protokoll); }
    // Runs and expects no error.
    void StartOk()
    {
        // An error becomes a test failure with its text, and the test goes on to its row
        // comparison, which then shows how far the run had come.
        try {
            Start();
        } catch (const KelvaroError& error) {
            ADD_FAILURE() << "unexpected error: " << error.what();
        }
    }
    std::string StartError() { return ErrorOf([this] { Start(); }); }

    // Copies the fields into plain strings so that whole protocols compare with lists made from
    // StartRow and R. A test that cares where a text is held has to look at protokoll.Rows()
    // itself, since the copy loses that.
    Rows ProtocolRows() const
    {
        Rows rows;
        for (const TAblaufRow& row : protokoll.Rows()) {
            Row texts;
            for (const TSharedText& field : row.All())
                texts.push_back(field.Str());
            rows.push_back(texts);
        }
        return rows;
    }
    std::size_t RowCountOfProtocol() const { return protokoll.Rows().size(); }
    // Refers into the protocol, so it needs a run before it and must not be kept across the next
    // one, which empties the rows.
    const TAblaufRow& LastRow() const { return protokoll.Rows().back(); }
    // The BZ texts of the step rows (the starting row left out).
    std::vector<std::string> StepBZ() const
    {
        std::vector<std::string> bz;
        // Row 0 is the starting row, whose BZ is empty; the steps begin at index 1, so entry 0 of
        // the result belongs to step 1.
        for (std::size_t i = 1; i < protokoll.Rows().size(); ++i)
            bz.push_back(protokoll.Rows()[i][TAblaufColumn::BZ].Str());
        return bz;
    }
};

// ---------------------------------------------------------------------------
// How a run ends.

TEST_F(Run, EmptyCommandAt900GivesOnlyTheStartingRow)
{
    // The command at 902 could run but is not reached. The watched texts must be in the starting
    // row all the same, which shows that it is filled before the first command is looked at.
    Program({"", "5", "MOV 0", "7"});
    Watch(1, 901);
    Watch(3, 902);
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow("5", "", "MOV 0")}));
}

TEST_F(Run, EmptyCommandEndsWithoutARowOfItsOwn)
{
    // The run stops at the empty 902 and does not search on for the command at 904. Unlike an
    // unrecognised text, the empty one leaves no row.
    Program({"MOV 0", "5", "", "x", "MOV 0", "6"});
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5")}));
}

TEST_F(Run, UnrecognisedCommandGetsARowWithAcUnchangedAndEnds)
{
    // HALT counts as step 2 and keeps the 5 in the accumulator. The MOV 0 at 904 would make it 6
    // if the run went on.
    Program({"MOV 0", "5", "HALT", "1", "MOV 0", "6"});
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5"), R("2", "902", "5")}));
}

TEST_F(Run, EveryUnrecognisedTextOfTheRecognitionTableEndsTheRunWithItsRow)
{
    for (const RecognitionCase& c : RecognitionCases()) {
        if (c.befehl != TBefehl::bfUnbekannt)
            continue;
        SCOPED_TRACE("'" + c.text + "'");
        // A new table for each text, so that nothing an earlier case stored can take part in this
        // one.
        table = TPrgTable();
        Program({"MOV 0", "3", c.text, "950", "MOV 0", "4"});
        StartOk();
        EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "3"), R("2", "902", "3")}));
        EXPECT_EQ(Cell(902), c.text); // not changed, not upper-cased
    }
}

TEST_F(Run, RecognisedVariantsRunAsTheirCommand)
{
    // Cell 950 holds 12, so the accumulator tells which mode was taken: 950 is the operand itself,
    // 12 the cell it points to. "MOV 1ADD" still counts as MOV 1, and texts without a mode digit,
    // even a lone "M", run as MOV 0.
    const std::pair<std::string, std::string> cases[] = {
        // text, AC after "text" with operand 950 while 950 holds "12"
        {"MOV 1", "12"}, {"mov 1", "12"}, {"Mov 1", "12"}, {"MOV 1ADD", "12"},
        {"MOV 0", "950"}, {"mov 0", "950"}, {"MOV", "950"}, {"mov", "950"}, {"M", "950"}, {"MOV ", "950"},
    };
    for (const auto& [text, ac] : cases) {
        SCOPED_TRACE(text);
        table = TPrgTable();
        Program({text, "950"});
        Store(950, "12");
        StartOk();
        EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", ac)}));
    }
}

TEST_F(Run, BzPastTheLastShownRowEndsAndHiddenCommandsAreNotRun)
{
    Program({"MOV 0", "5"}); // RowCount 3: header, 900, 901
    Store(902, "MOV 0");     // hidden
    Store(903, "6");
    // After the first step BZ is 902, which is row 3, while the shown rows are 0 to 2. The run
    // ends there although row 3 holds a command that would load 6.
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5")}));
}

TEST_F(Run, BzOnTheLastShownRowIsStillRun)
{
    // Only the row of the command is held against the row count: 902 is row 3 of 4 and runs, and
    // its operand is fetched from row 4, which is not shown.
    Program({"MOV 0", "5", "ADD 0"}); // 902 is the last shown row; its operand 903 is hidden
    Store(903, "2");
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5"), R("2", "902", "7")}));
}

TEST_F(Run, FirstCommandIsReadWithoutTheEndTest)
{
    // Only the header row is shown; the first read at 900 is made anyway.
    table.SetCell(1, 1, "MOV 0");
    table.SetCell(1, 2, "5");
    // Shrinking the table hides rows 1 and 2 but keeps their texts, so the first command and its
    // operand can still be read. The next BZ, row 3, is past the end and stops the run after one
    // step.
    table.SetRowCount(1);
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5")}));
}

TEST_F(Run, TellsHowItEnded)
{
    struct Case {
        const char* name;
        std::vector<std::string> program;
        int32_t grenze;
        TAblaufEnde ende;
    };
    // The programs that just jump to themselves can end only by the limit. The later cases put the
    // limit on the very step after which the run would end anyway; there the run's own end is
    // reported, and Begrenzer only where a further command was waiting.
    const Case cases[] = {
        {"empty command", {"MOV 0", "5", "", ""}, 50, TAblaufEnde::LeererBefehl},
        {"unknown command", {"MOV 0", "5", "HALT", ""}, 50, TAblaufEnde::UnbekannterBefehl},
        {"past the last row", {"MOV 0", "5"}, 50, TAblaufEnde::Tabellenende},
        {"limit", {"JMP", "900"}, 50, TAblaufEnde::Begrenzer},
        {"limit of 0", {"JMP", "900"}, 0, TAblaufEnde::Begrenzer},
        // Ending itself in the step that reaches the limit is no cut.
        {"unknown command at the limit", {"MOV 0", "5", "HALT", ""}, 2, TAblaufEnde::UnbekannterBefehl},
        {"past the last row at the limit", {"MOV 0", "5"}, 1, TAblaufEnde::Tabellenende},
        {"empty command at the limit", {"MOV 0", "5", "", ""}, 1, TAblaufEnde::LeererBefehl},
        {"more to run at the limit", {"MOV 0", "5", "MOV 0", "6"}, 1, TAblaufEnde::Begrenzer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is new for each case, while the protocol is shared, since each run empties it
        // first.
        TPrgTable fresh;
        LoadCells(fresh, c.program);
        Limit(c.grenze);
        EXPECT_EQ(AblaufStarten(fresh, settings, protokoll), c.ende);
    }
}

struct LimitCase {
    const char* name;
    bool begrenzer;
    int32_t grenze;
    int32_t steps;
};

// Joins the helpers of Run with a parameter, so a TEST_P can use Program, Store and the rest as
// the plain tests do.
class RunStepLimit : public Run, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RunStepLimit, GivesExactlyMaxSchritteStepRowsWithoutNotice)
{
    const LimitCase& c = GetParam();
    // A jump to itself does not end on its own, changes no cell and keeps the accumulator at 0, so
    // the number of rows depends on the limit alone.
    Program({"JMP", "900"});
    settings.Begrenzer = c.begrenzer;
    settings.Grenze = c.grenze;
    EXPECT_EQ(settings.MaxSchritte(), c.begrenzer ? c.grenze : 16000); // taken as it is, also below 1
    StartOk();
    const auto& rows = protokoll.Rows();
    // Has to stop the test on a wrong count, because the lines below index into the rows.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.steps) + 1);
    EXPECT_EQ(rows[0][TAblaufColumn::Schritt], "0");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][TAblaufColumn::Schritt], std::to_string(i));
        EXPECT_EQ(rows[i][TAblaufColumn::BZ], "900");
        EXPECT_EQ(rows[i][TAblaufColumn::AC], "0");
    }
}

// The 16000 holds only while the limiter is off: 16001 is taken as given when it is on. With the
// limiter off the value of Grenze plays no part, and with it on, 0 and negative values give no
// step instead of an error.
INSTANTIATE_TEST_SUITE_P(Limits, RunStepLimit,
                         ::testing::Values(LimitCase{"On50", true, 50, 50},
                                           LimitCase{"On1", true, 1, 1},
                                           LimitCase{"On1000", true, 1000, 1000},
                                           LimitCase{"On16001", true, 16001, 16001},
                                           LimitCase{"Off", false, 100, 16000},
                                           LimitCase{"OffGrenze50", false, 50, 16000},
                                           LimitCase{"OffGrenze0", false, 0, 16000},
                                           LimitCase{"On0", true, 0, 0},
                                           LimitCase{"OnMinus1", true, -1, 0},
                                           LimitCase{"OnMinInt", true, INT32_MIN, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Run, MaxSchritteZeroRunsNoStepAndReportsNoError)
{
    // The operand cannot be converted, so a run that made even one step would fail. Ending without
    // an error shows that none was made, while the watch field still shows the text.
    Program({"MOV 0", "bad"});
    Watch(2, 901);
    Limit(0);
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow("", "bad")}));
}

TEST_F(Run, NextCommandIsReadEvenWhenTheStepLimitWasJustReached)
{
    struct Case {
        const char* target;
        int32_t grenze;
        std::string error; // "" = none
    };
    // With a limit of 1 the jump is the only step, yet its target is still looked up: 898 is row
    // -1 and fails. 899 is row 0, whose text is read but not run. For -2147483648 the subtraction
    // of 899 wraps to row 2147482749, far past the shown rows, so the run ends quietly.
    const Case cases[] = {
        {"898", 1, IndexError(-1)}, // limit reached, next BZ row negative: error
        {"800", 1, IndexError(-99)},
        {"898", 2, IndexError(-1)},
        {"899", 1, ""},             // row 0 is read, no error
        {"950", 1, ""},             // beyond the shown rows: nothing read
        {"-2147483648", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " limit " + std::to_string(c.grenze));
        table = TPrgTable();
        Program({"JMP", c.target});
        Limit(c.grenze);
        if (c.error.empty())
            StartOk();
        else
            EXPECT_EQ(StartError(), c.error);
        // Holds for the failing cases too: the jump itself was complete and has its row before the
        // lookup of its target throws.
        EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "0")}));
    }
}

// ---------------------------------------------------------------------------
// CJP and the order of reads within a step.

TEST_F(Run, CjpDoesNotReadItsOperandWhenAcIsPositive)
{
    // Each of these operands would end the run with an error if it were used: the first two cannot
    // be converted, and 898 leads to row -1.
    for (const std::string operand : {"", "garbage", "898"}) {
        SCOPED_TRACE("'" + operand + "'");
        table = TPrgTable();
        Program({"MOV 0", "1", "CJP", operand, "MOV 0", "7"});
        StartOk();
        EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "1"), R("2", "902", "1"), R("3", "904", "7")}));
    }
}

TEST_F(Run, CjpReadsItsOperandWhenAcIsZeroOrLess)
{
    // The accumulator starts at 0, so a CJP as the first command takes the jump and has to convert
    // its operand.
    Program({"CJP", ""});
    EXPECT_EQ(StartError(), NotAnInteger(""));
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow()}));
}

TEST_F(Run, CjpJumpsExactlyWhenAcIsAtMostZero)
{
    const std::pair<std::string, bool> cases[] = {
        {"0", true}, {"-1", true}, {"-2147483648", true}, {"1", false}, {"2147483647", false}};
    for (const auto& [ac, jumps] : cases) {
        SCOPED_TRACE(ac);
        table = TPrgTable();
        // Both ways end at 906 with 6 in the accumulator, so only the BZ list can tell whether 904
        // was passed over. The values 0 and 1 lie on either side of the condition, and the two
        // extremes rule out a test that overflows.
        Program({"MOV 0", ac, "CJP", "906", "MOV 0", "4", "MOV 0", "6"});
        StartOk();
        if (jumps)
            EXPECT_EQ(StepBZ(), (std::vector<std::string>{"900", "902", "906"}));
        else
            EXPECT_EQ(StepBZ(), (std::vector<std::string>{"900", "902", "904", "906"}));
        EXPECT_EQ(LastRow()[TAblaufColumn::AC], "6");
    }
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> cells; // from 900; the failing command is at 902 after "MOV 0" "17"
    Cells data;
    std::string error;
};

class RunStepError : public Run, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RunStepError, ReportsThisErrorAndTheFailingStepChangesNothing)
{
    const ErrorCase& c = GetParam();
    // One good step comes first, so that the protocol shows a row that must survive the error. It
    // also leaves 17 in the accumulator, which makes a CJP unfit for this list: it would not read
    // its operand.
    std::vector<std::string> cells = {"MOV 0", "17"};
    cells.insert(cells.end(), c.cells.begin(), c.cells.end());
    Program(cells);
    Store(c.data);
    Watch(1, 950);
    const std::string before950 = Cell(950);
    // A write to a row that held nothing would raise this count, so the comparison after the run
    // also catches stray writes to cells other than 950.
    const std::size_t storedBefore = table.StoredRows();
    EXPECT_EQ(StartError(), c.error);
    // The first step's row stays, the failing step has none; nothing was written.
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(before950), R("1", "900", "17", before950)}));
    EXPECT_EQ(Cell(950), before950);
    EXPECT_EQ(table.StoredRows(), storedBefore);
    // The column begins with the header, so index 3 is address 902, while cells begins at 900 and
    // has the same command at index 2.
    EXPECT_EQ(table.ColumnTexts(1)[3], cells[2]); // the failing command itself is unchanged
}

// Where both the operand and the cell it addresses are bad, the expected text names the one met
// first, which fixes the order of the reads. Targets below 899 give the row in the message: 800 is
// row -99. Address -2147482749 less 899 is exactly the lowest 32-bit value, the last one before
// the row wraps round to the top.
INSTANTIATE_TEST_SUITE_P(
    Errors, RunStepError,
    ::testing::Values(
        // Mode 1: the operand is converted first, so a bad operand is reported
        // even when what it would address is bad too.
        ErrorCase{"Mov1BadOperand", {"MOV 1", "95O"}, {{950, "bad"}}, NotAnInteger("95O")},
        ErrorCase{"Add1BadOperand", {"ADD 1", "x"}, {}, NotAnInteger("x")},
        ErrorCase{"Sub1BadOperand", {"SUB 1", "950 "}, {{950, "zz"}}, NotAnInteger("950 ")},
        ErrorCase{"Mul1BadOperand", {"MUL 1", ""}, {}, NotAnInteger("")},
        ErrorCase{"Div1BadOperand", {"DIV 1", "-"}, {{950, "0"}}, NotAnInteger("-")},
        // ... then the addressed cell is read and converted.
        ErrorCase{"Mov1BadTarget", {"MOV 1", "950"}, {{950, "zz"}}, NotAnInteger("zz")},
        ErrorCase{"Add1EmptyTarget", {"ADD 1", "951"}, {}, NotAnInteger("")},
        ErrorCase{"Sub1HeaderTarget", {"SUB 1", "899"}, {}, NotAnInteger("Inhalt")},
        ErrorCase{"Mul1NegativeTarget", {"MUL 1", "800"}, {}, IndexError(-99)},
        ErrorCase{"Mov1NegativeTarget", {"MOV 1", "898"}, {}, IndexError(-1)},
        ErrorCase{"Mov1LowestTarget", {"MOV 1", "-2147482749"}, {}, IndexError(INT32_MIN)},
        // DIV converts the divisor before dividing.
        ErrorCase{"Div0BadDivisor", {"DIV 0", "zero"}, {}, NotAnInteger("zero")},
        ErrorCase{"Div1BadDivisorCell", {"DIV 1", "950"}, {{950, "0.0"}}, NotAnInteger("0.0")},
        ErrorCase{"Div0Zero", {"DIV 0", "0"}, {}, kDivisionByZero},
        ErrorCase{"Div0HexZero", {"DIV 0", "$0"}, {}, kDivisionByZero},
        ErrorCase{"Div0MinusZero", {"DIV 0", "-0"}, {}, kDivisionByZero},
        ErrorCase{"Div1Zero", {"DIV 1", "950"}, {{950, "0"}}, kDivisionByZero},
        // Value operands.
        ErrorCase{"Mov0Bad", {"MOV 0", "5 "}, {}, NotAnInteger("5 ")},
        ErrorCase{"Add0Bad", {"ADD 0", "1.5"}, {}, NotAnInteger("1.5")},
        ErrorCase{"Sub0Bad", {"SUB 0", "2147483648"}, {}, NotAnInteger("2147483648")},
        ErrorCase{"Mul0Bad", {"MUL 0", "-$1F"}, {}, NotAnInteger("-$1F")},
        ErrorCase{"JmpBad", {"JMP", "$"}, {}, NotAnInteger("$")},
        // Writes: the operand is read and converted before anything is written.
        ErrorCase{"StoBadOperand", {"STO", "q"}, {{950, "old"}}, NotAnInteger("q")},
        ErrorCase{"StoNegative", {"STO", "898"}, {{950, "old"}}, IndexError(-1)},
        ErrorCase{"Set0Negative", {"SET 0", "800"}, {}, IndexError(-99)},
        ErrorCase{"Set1Bad", {"SET 1", "950x"}, {}, NotAnInteger("950x")},
        ErrorCase{"Set1EmptyOperand", {"SET 1", ""}, {}, NotAnInteger("")}),
    [](const auto& info) { return std::string(info.param.name); });

// CJP with a bad operand needs AC <= 0, so it fails in a later step.
TEST_F(Run, CjpWithBadOperandFailsWhenAcIsZero)
{
    // Subtracting 17 from 17 brings the accumulator to 0, so the CJP at 904 must convert "0x" and
    // fails in step 3. The two steps before it keep their rows.
    Program({"MOV 0", "17", "SUB 0", "17", "CJP", "0x"});
    EXPECT_EQ(StartError(), NotAnInteger("0x"));
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "17"), R("2", "902", "0")}));
}

TEST_F(Run, CommandInTheLastRowReadsItsOperandFromBeyondTheShownRows)
{
    // The command's row is shown and runs, but its operand comes from a hidden row. That row is
    // empty in the first run, and an empty text is no number.
    Program({"MOV 0"}); // RowCount 2: the operand row 901 is not shown
    EXPECT_EQ(StartError(), NotAnInteger(""));
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow()}));

    Store(901, "5"); // a hidden text is read
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5")}));
}

// ---------------------------------------------------------------------------
// Writes.

TEST_F(Run, StoBeyondTheShownRowsStoresWithoutShowingAndWatchSeesIt)
{
    Program({"MOV 0", "42", "STO", "950", "MOV 0", "1"});
    // Stored only to see that STO leaves the label column alone when it writes to the same row.
    table.SetCell(0, RowOf(950), "label");
    Watch(1, 950);
    StartOk();
    // Cell 950 is empty until the STO. The watch field changes in the row of that very step, since
    // a row is filled after its step has been carried out.
    EXPECT_EQ(ProtocolRows(),
              (Rows{StartRow(), R("1", "900", "42"), R("2", "902", "42", "42"), R("3", "904", "1", "42")}));
    EXPECT_EQ(Cell(950), "42");
    EXPECT_EQ(table.GetCell(0, RowOf(950)), "label"); // column 0 untouched
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(table.ColumnTexts(1).size(), 7u);
}

// Address 899 is a valid target although it is the header: it is row 0, and only rows below it are
// refused.
TEST_F(Run, StoToRowZeroReplacesTheHeaderText)
{
    Program({"MOV 0", "42", "STO", "899"});
    StartOk();
    EXPECT_EQ(table.GetCell(1, 0), "42");
    EXPECT_EQ(table.GetCell(0, 0), "HS");
    EXPECT_EQ(table.ColumnTexts(1).front(), "42");
}

TEST_F(Run, WritesReachRowsNear2Pow31)
{
    struct Case {
        const char* operand;
        int32_t row;
    };
    // The row is the address less 899 in 32-bit arithmetic that wraps round. So -2147483648
    // becomes 2147482749, and -2147482750 becomes the highest row there is. The hex forms have to
    // reach the same rows as the decimal ones.
    const Case cases[] = {
        {"2147483647", 2147482748},  {"$7FFFFFFF", 2147482748}, {"-2147483648", 2147482749},
        {"$80000000", 2147482749},   {"-2147482750", INT32_MAX}, {"1049475", 1048576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operand);
        table = TPrgTable();
        // The MOV 0 in the middle clears the accumulator, so the -77 seen in step 4 can only have
        // come from the cell.
        Program({"MOV 0", "-77", "STO", c.operand, "MOV 0", "0", "MOV 1", c.operand, "SET 1", c.operand});
        StartOk();
        EXPECT_EQ(StepBZ(), (std::vector<std::string>{"900", "902", "904", "906", "908"}));
        EXPECT_EQ(protokoll.Rows()[4][TAblaufColumn::AC], "-77"); // MOV 1 read back what STO wrote
        EXPECT_EQ(table.GetCell(1, c.row), "1");  // SET 1 overwrote it
        EXPECT_EQ(table.StoredRows(), 12u);       // header + 10 program rows + that one row
        EXPECT_EQ(table.RowCount(), 11);
    }
}

TEST_F(Run, Set1OverwritesTheFirstCommandAndALaterJumpEndsThere)
{
    // SET 1 puts the text "1" over the command at 900. The jump then finds a text that is no
    // command, which gets its row and ends the run; without the write the program would loop.
    Program({"SET 1", "900", "JMP", "900"});
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "0"), R("2", "902", "0"), R("3", "900", "0")}));
    EXPECT_EQ(Cell(900), "1");
}

TEST_F(Run, StoIntoTheNextCommandCellIsReadAsTheNextCommand)
{
    // The next command must be fetched after the step has written. The 5 is no command but not
    // empty either, so it earns the third row.
    Program({"MOV 0", "5", "STO", "904", "", "x"});
    StartOk();
    // Without the STO the run would end at the empty cell 904; now it reads "5".
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "5"), R("2", "902", "5"), R("3", "904", "5")}));
    EXPECT_EQ(Cell(904), "5");
}

TEST_F(Run, StoWritesTheDecimalTextOfAc)
{
    // The text is made anew from the number, so hex, signs, leading zeros and a leading blank of
    // the source are gone. A leading blank is accepted here, while the error cases show that a
    // trailing one is not.
    const std::pair<std::string, std::string> cases[] = {
        {"$FFFFFFFF", "-1"}, {"007", "7"}, {"+0", "0"}, {"-2147483648", "-2147483648"}, {" 12", "12"}};
    for (const auto& [value, text] : cases) {
        table = TPrgTable();
        Program({"MOV 0", value, "STO", "950"});
        StartOk();
        EXPECT_EQ(Cell(950), text) << value;
    }
}

// ---------------------------------------------------------------------------
// Arithmetic on machine words.

struct ArithCase {
    const char* name;
    std::string ac;      // loaded by MOV 0
    std::string command; // a mode-0 command
    std::string operand;
    std::string result;
};

class RunArithmetic : public Run, public ::testing::WithParamInterface<ArithCase> {};

TEST_P(RunArithmetic, GivesTheWrappedOrTruncatedResult)
{
    const ArithCase& c = GetParam();
    Program({"MOV 0", c.ac, c.command, c.operand});
    StartOk();
    ASSERT_EQ(RowCountOfProtocol(), 3u);
    EXPECT_EQ(LastRow()[TAblaufColumn::AC], c.result);

    // The same with the mode-1 form of the command, reading the value from 950.
    table = TPrgTable();
    std::string mode1 = c.command;
    // Turns "ADD 0" into "ADD 1", so the mode digit has to be the last character of each command
    // in the list. The same result is then expected from both modes.
    mode1.back() = '1';
    Program({"MOV 0", c.ac, mode1, "950"});
    Store(950, c.operand);
    StartOk();
    ASSERT_EQ(RowCountOfProtocol(), 3u);
    EXPECT_EQ(LastRow()[TAblaufColumn::AC], c.result);
}

// Results keep the low 32 bits, read as signed: 100000 squared is 10000000000, and less twice 2^32
// it leaves 1410065408. Division drops the fraction towards zero, so -7 by 2 is -3 and not -4. The
// lowest value by -1 may stand here for MUL, which wraps, but not for DIV.
INSTANTIATE_TEST_SUITE_P(
    Words, RunArithmetic,
    ::testing::Values(ArithCase{"AddWrapsAtMax", "2147483647", "ADD 0", "1", "-2147483648"},
                      ArithCase{"AddWrapsAtMin", "-2147483648", "ADD 0", "-1", "2147483647"},
                      ArithCase{"AddMaxToMax", "2147483647", "ADD 0", "2147483647", "-2"},
                      ArithCase{"SubWrapsAtMin", "-2147483648", "SUB 0", "1", "2147483647"},
                      ArithCase{"SubMinFromZero", "0", "SUB 0", "-2147483648", "-2147483648"},
                      ArithCase{"SubMinusOneFromMax", "2147483647", "SUB 0", "-1", "-2147483648"},
                      ArithCase{"Mul65536Squared", "65536", "MUL 0", "65536", "0"},
                      ArithCase{"MulTenBillion", "100000", "MUL 0", "100000", "1410065408"},
                      ArithCase{"MulMaxByTwo", "2147483647", "MUL 0", "2", "-2"},
                      ArithCase{"MulMinByMinusOne", "-2147483648", "MUL 0", "-1", "-2147483648"},
                      ArithCase{"MulNegatives", "-3", "MUL 0", "-4", "12"},
                      ArithCase{"DivMinus7By2", "-7", "DIV 0", "2", "-3"},
                      ArithCase{"Div7ByMinus2", "7", "DIV 0", "-2", "-3"},
                      ArithCase{"DivMinus7ByMinus2", "-7", "DIV 0", "-2", "3"},
                      ArithCase{"Div7By2", "7", "DIV 0", "2", "3"},
                      ArithCase{"DivMinus1By2", "-1", "DIV 0", "2", "0"},
                      ArithCase{"DivZeroBy5", "0", "DIV 0", "5", "0"},
                      ArithCase{"DivMinByOne", "-2147483648", "DIV 0", "1", "-2147483648"},
                      ArithCase{"DivMinByTwo", "-2147483648", "DIV 0", "2", "-1073741824"},
                      ArithCase{"DivMinByMax", "-2147483648", "DIV 0", "2147483647", "-1"},
                      ArithCase{"DivMaxByMinusOne", "2147483647", "DIV 0", "-1", "-2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

// The quotient would be 2147483648, one more than a word can hold. Unlike the other operations,
// DIV reports this instead of wrapping, and the failing step leaves no row.
TEST_F(Run, DividingMinIntByMinusOneIsAnIntegerOverflow)
{
    for (const std::string divisor : {"-1", "$FFFFFFFF"}) {
        for (const std::string command : {"DIV 0", "DIV 1"}) {
            SCOPED_TRACE(command + " " + divisor);
            table = TPrgTable();
            // DIV 0 takes the divisor as its operand, DIV 1 the address of the cell stored below,
            // so both divide by the same value.
            Program({"MOV 0", "$80000000", command, command == "DIV 0" ? divisor : "950"});
            Store(950, divisor);
            EXPECT_EQ(StartError(), kIntegerOverflow);
            EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "-2147483648")}));
        }
    }
}

// ---------------------------------------------------------------------------
// Jumps to the edges of the address range.

// Where a jump lands decides how the run goes on: at the header row it runs
// the header text, below it fails after the jump's row, past the last shown
// row it ends, on an operand cell it takes that text as the command.
struct JumpEdgeCase {
    const char* name;
    std::vector<std::string> cells; // from 900
    Cells hidden;                   // written beyond the shown rows
    std::string error;              // empty: the run ends without one
    Rows rows;
};

// The expected rows are written out in full, because whether the target gets a row of its own is
// what sets these cases apart.
class RunJumpEdge : public Run, public ::testing::WithParamInterface<JumpEdgeCase> {};

TEST_P(RunJumpEdge, GoesOnEndsOrFailsAsTheTargetSays)
{
    const JumpEdgeCase& c = GetParam();
    Program(c.cells);
    Store(c.hidden);
    if (c.error.empty())
        StartOk();
    else
        EXPECT_EQ(StartError(), c.error);
    EXPECT_EQ(ProtocolRows(), c.rows);
}

// The protocol of a jump at 900 whose target adds no row, be it because the run ends there or
// because it fails.
const Rows kOneJumpRow = {StartRow(), R("1", "900", "0")};

// Row 0 holds "Inhalt", which is no command: it gets a row and ends the run. The accumulator is 0,
// so CJP jumps, and -5 less 899 gives the -904 of its message. Address 1000 holds a command that
// could run, but it is not shown. The message for 898 is split after \xFC because the b that
// follows would be read as a further hex digit.
INSTANTIATE_TEST_SUITE_P(
    Targets, RunJumpEdge,
    ::testing::Values(
        JumpEdgeCase{"To899RunsTheHeaderText", {"JMP", "899"}, {}, "",
                     {StartRow(), R("1", "900", "0"), R("2", "899", "0")}},
        JumpEdgeCase{"To898FailsWithTheIndexError", {"JMP", "898"}, {},
                     "Listenindex \xFC" "berschreitet das Maximum (-1)", kOneJumpRow},
        JumpEdgeCase{"CjpBelow899Fails", {"CJP", "-5"}, {}, IndexError(-904), kOneJumpRow},
        JumpEdgeCase{"ToAnOperandCellTakesItsText", {"JMP", "901"}, {}, "",
                     {StartRow(), R("1", "900", "0"), R("2", "901", "0")}},
        JumpEdgeCase{"FarBeyondTheShownRowsEnds", {"JMP", "1000"}, {{1000, "MOV 0"}, {1001, "1"}}, "",
                     kOneJumpRow},
        JumpEdgeCase{"ToMinIntEnds", {"JMP", "-2147483648"}, {}, "", kOneJumpRow},
        JumpEdgeCase{"ToHexMinIntEnds", {"JMP", "$80000000"}, {}, "", kOneJumpRow},
        JumpEdgeCase{"ToMaxIntEnds", {"JMP", "2147483647"}, {}, "", kOneJumpRow},
        JumpEdgeCase{"ToAnAddressWhoseRowWrapsToTheTopEnds", {"JMP", "-2147482750"}, {}, "", kOneJumpRow}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The protocol: captions, watch fields, rows kept after an error.

TEST_F(Run, WatchCaptionsAreTheAddressesOfTheSlotsSwitchedOn)
{
    Program({"MOV 0", "1"});
    Watch(1, 901);
    Watch(2, 950);
    Watch(3, 999);
    StartOk();
    // The slots fill the last three columns in their order. Their captions come from the settings
    // alone, so 950 and 999 are named although nothing is stored there.
    EXPECT_EQ(protokoll.Captions(), (std::array<std::string, 6>{"Schritt", "BZ", "AC", "901", "950", "999"}));

    settings.Speicher[1].Aufgelistet = false; // the caption of slot 2 is emptied by the next run
    StartOk();
    EXPECT_EQ(protokoll.Captions(), (std::array<std::string, 6>{"Schritt", "BZ", "AC", "901", "", "999"}));
}

// A watched text is held once however many rows show it: a 1 MB cell over
// 16000 steps would otherwise take 16 GB.
TEST_F(Run, RowsShareAWatchedTextUntilTheRunChangesIt)
{
    // The STO at 904 is step 3, and the JMP at 906 then repeats itself until the default limit. So
    // rows 0 to 2 show the long text and all later rows the 8.
    Program({"MOV 0", "7", "MOV 0", "8", "STO", "950", "JMP", "906"});
    Store(950, std::string(1 << 20, 'x'));
    Watch(2, 950);
    // Taken before the run, to be compared as an address only. Equal addresses show that the rows
    // use the very text the table held; equal contents would not rule out copies.
    const char* held = table.GetCell(1, RowOf(950)).data();
    StartOk();
    const auto& rows = protokoll.Rows();
    ASSERT_EQ(rows.size(), 16001u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i][SpeicherColumn(1)].View().data(), held) << "row " << i;
    EXPECT_EQ(Cell(950), "8");
    // Stops at the first wrong row, which would otherwise be reported thousands of times.
    for (std::size_t i = 3; i < rows.size(); ++i)
        ASSERT_EQ(rows[i][SpeicherColumn(1)], "8") << "row " << i;
}

TEST_F(Run, WatchSlotOffGivesEmptyFieldsInEveryRowAlsoTheStartingRow)
{
    Program({"MOV 0", "1", "STO", "901", "MOV 0", "2"});
    settings.Speicher[1] = {false, 901}; // address set, but off
    Watch(3, 901);
    StartOk();
    EXPECT_EQ(protokoll.Captions()[4], "");
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow("", "", "1"), R("1", "900", "1", "", "", "1"),
                                    R("2", "902", "1", "", "", "1"), R("3", "904", "2", "", "", "1")}));
}

TEST_F(Run, WatchFieldsShowTheCellTextUnchangedAfterEachStep)
{
    // The texts are chosen so that trimming, a change of case or a conversion to a number would
    // show. Slots 1 and 3 watch the same cell and have to change together in step 2. The jump to
    // 910 is row 11 of 9 and ends the run.
    Program({"MOV 0", "-5", "STO", "950", "SET 0", "951", "JMP", "910"});
    Store(950, "  old text ");
    Store(951, "mov 1");
    Watch(1, 950);
    Watch(2, 951);
    Watch(3, 950);
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow("  old text ", "mov 1", "  old text "),
                                    R("1", "900", "-5", "  old text ", "mov 1", "  old text "),
                                    R("2", "902", "-5", "-5", "mov 1", "-5"),
                                    R("3", "904", "-5", "-5", "0", "-5"),
                                    R("4", "906", "-5", "-5", "0", "-5")}));
}

TEST_F(Run, ErrorInTheTenthStepKeepsNineRowsAndTheirWrites)
{
    std::vector<std::string> cells;
    // Nine SET 1 fill 950 to 958 from the commands at 900, 902 and so on to 916. The tenth
    // command, at 918, fails, and what the nine wrote is not taken back.
    for (int i = 0; i < 9; ++i) {
        cells.push_back("SET 1");
        cells.push_back(std::to_string(950 + i));
    }
    cells.push_back("MOV 0");
    cells.push_back("bad");
    Program(cells);
    Watch(1, 950);
    Watch(3, 958);
    EXPECT_EQ(StartError(), NotAnInteger("bad"));
    ASSERT_EQ(RowCountOfProtocol(), 10u); // starting row and nine step rows
    EXPECT_EQ(ProtocolRows()[0], StartRow());
    EXPECT_EQ(ProtocolRows()[9], R("9", "916", "0", "1", "", "1"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Cell(950 + i), "1") << 950 + i;
    EXPECT_EQ(protokoll.Captions(), (std::array<std::string, 6>{"Schritt", "BZ", "AC", "950", "", "958"}));
}

TEST_F(Run, EveryRunEmptiesTheProtocolButNotTheTable)
{
    // Adds 1 to cell 950 on each run, so the second run starts from what the first one left: 0,
    // then 1, then 2. The accumulator and the step count begin at 0 again.
    Program({"MOV 1", "950", "ADD 0", "1", "STO", "950"});
    Store(950, "0");
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "0"), R("2", "902", "1"), R("3", "904", "1")}));
    StartOk();
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow(), R("1", "900", "1"), R("2", "902", "2"), R("3", "904", "2")}));
    EXPECT_EQ(Cell(950), "2");

    Store(950, "x"); // a run that fails at once still empties the old rows
    EXPECT_EQ(StartError(), NotAnInteger("x"));
    EXPECT_EQ(ProtocolRows(), (Rows{StartRow()}));
}

TEST_F(Run, SixteenThousandStepsGive16001Rows)
{
    Program({"JMP", "900"});
    Watch(1, 901);
    Watch(2, 902);
    Watch(3, 903);
    StartOk();
    ASSERT_EQ(RowCountOfProtocol(), 16001u);
    // The watch on 901 shows the operand of the jump. The other two look at cells beyond the
    // program and stay empty without an error.
    EXPECT_EQ(ProtocolRows().back(), R("16000", "900", "0", "900", "", ""));
}

// ---------------------------------------------------------------------------
// One case per command of the command table.

struct CommandCase {
    const char* name;
    std::vector<std::string> cells;
    Cells data;
    std::vector<std::string> bz; // BZ of each step row
    std::string ac;              // AC of the last row
    Cells after;                 // cell texts after the run
};

// Runs one command with at most a few others around it, and checks the path, the accumulator and
// the cells, so a command that changes too much is noticed as well.
class RunCommand : public Run, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(RunCommand, DoesWhatTheCommandTableSays)
{
    const CommandCase& c = GetParam();
    Program(c.cells);
    Store(c.data);
    StartOk();
    EXPECT_EQ(StepBZ(), c.bz);
    EXPECT_EQ(LastRow()[TAblaufColumn::AC], c.ac);
    for (const auto& [address, text] : c.after)
        EXPECT_EQ(Cell(address), text) << address;
}

// JmpBack counts 3 down to 0: SUB at 906, CJP at 908 and JMP at 910 go round until the third SUB
// gives 0, and CJP then leaves for 914, past the last row. Set0IntoProgram overwrites the operand
// of the coming MOV, which loads 0 and not 7, so operands are read at their step and not before
// the run. Set1 leaves the -9 in the accumulator.
INSTANTIATE_TEST_SUITE_P(
    Commands, RunCommand,
    ::testing::Values(
        CommandCase{"Mov0", {"MOV 0", "5"}, {}, {"900"}, "5", {}},
        CommandCase{"Mov1", {"MOV 1", "950"}, {{950, "12"}}, {"900"}, "12", {{950, "12"}}},
        CommandCase{"Add0", {"MOV 0", "5", "ADD 0", "3"}, {}, {"900", "902"}, "8", {}},
        CommandCase{"Add1", {"MOV 0", "5", "ADD 1", "950"}, {{950, "-7"}}, {"900", "902"}, "-2", {}},
        CommandCase{"Sub0", {"MOV 0", "5", "SUB 0", "3"}, {}, {"900", "902"}, "2", {}},
        CommandCase{"Sub1", {"MOV 0", "5", "SUB 1", "950"}, {{950, "-7"}}, {"900", "902"}, "12", {}},
        CommandCase{"Mul0", {"MOV 0", "5", "MUL 0", "3"}, {}, {"900", "902"}, "15", {}},
        CommandCase{"Mul1", {"MOV 0", "5", "MUL 1", "950"}, {{950, "-7"}}, {"900", "902"}, "-35", {}},
        CommandCase{"Div0", {"MOV 0", "17", "DIV 0", "5"}, {}, {"900", "902"}, "3", {}},
        CommandCase{"Div1", {"MOV 0", "17", "DIV 1", "950"}, {{950, "-5"}}, {"900", "902"}, "-3", {}},
        CommandCase{"Jmp", {"JMP", "904", "MOV 0", "1", "MOV 0", "2"}, {}, {"900", "904"}, "2", {}},
        CommandCase{"JmpBack", {"MOV 0", "3", "JMP", "906", "", "", "SUB 0", "1", "CJP", "914", "JMP", "906"},
                    {},
                    {"900", "902", "906", "908", "910", "906", "908", "910", "906", "908"},
                    "0",
                    {}},
        CommandCase{"CjpTaken", {"CJP", "904", "MOV 0", "1", "MOV 0", "2"}, {}, {"900", "904"}, "2", {}},
        CommandCase{"CjpNotTaken", {"MOV 0", "1", "CJP", "900", "MOV 0", "3"}, {}, {"900", "902", "904"}, "3", {}},
        CommandCase{"Sto", {"MOV 0", "42", "STO", "950"}, {{950, "old"}}, {"900", "902"}, "42", {{950, "42"}}},
        CommandCase{"Set0", {"SET 0", "950"}, {{950, "x"}}, {"900"}, "0", {{950, "0"}}},
        CommandCase{"Set1", {"MOV 0", "-9", "SET 1", "950"}, {}, {"900", "902"}, "-9", {{950, "1"}}},
        CommandCase{"Set0IntoProgram", {"SET 0", "903", "MOV 0", "7"}, {}, {"900", "902"}, "0", {{903, "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
