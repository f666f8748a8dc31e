// The program check.

#include "TestSupport.h"
#include "RecognitionCases.h"

#include "interpreter/PrgCheck.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace coretest;

namespace {

using Addresses = std::vector<int32_t>;

// Each call builds a fresh table, so no text of one case is left over in the next. The first cell
// lands at address 900, so even indexes of the list become command cells and odd indexes operand
// cells.
Addresses CheckOf(const std::vector<std::string>& cells)
{
    TPrgTable t;
    LoadCells(t, cells);
    return PrgCheck(t);
}

// Each text of the recognition table at address 900 (as command) and at 901
// (as operand, never looked at).
class CheckOneText : public ::testing::TestWithParam<RecognitionCase> {};

TEST_P(CheckOneText, ReportsTheCommandCellOnlyWhenTheTextOccursNowhere)
{
    const RecognitionCase& c = GetParam();
    // The "5" at 901 would be reported if it stood in a command cell, so the expected result also
    // shows that operands are skipped.
    EXPECT_EQ(CheckOf({c.text, "5"}), c.passesCheck ? Addresses{} : Addresses{900}) << "'" << c.text << "'";
    EXPECT_EQ(CheckOf({"MOV 0", c.text}), Addresses{}) << "'" << c.text << "' at an odd address";
}

// The case name becomes part of the test name, so it must be unique and may hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CheckOneText, ::testing::ValuesIn(RecognitionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    std::vector<std::string> cells; // from address 900, RowCount = header + cells
    Addresses reported;
};

class CheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, ReportsTheseAddresses)
{
    EXPECT_EQ(CheckOf(GetParam().cells), GetParam().reported);
}

// In HaltAnd_Set2 the third cell is at 902 and the seventh at 906. The variable cases put a number
// at index 10, address 910, behind a jump that the check does not follow. "5" is reported there,
// while "0" and "1" pass because they are pieces of "MOV 0" and "MOV 1".
INSTANTIATE_TEST_SUITE_P(
    Programs, CheckTable,
    ::testing::Values(
        CheckCase{"AllCommandCellsEmpty", {"", "5", "", "x"}, {}},
        CheckCase{"OnlyHeaderRow", {}, {}},
        CheckCase{"HaltAnd_Set2", {"MOV 0", "1", "HALT", "", "STO", "950", "SET 2", "951"}, {902, 906}},
        CheckCase{"VariableFiveAtEvenAddress", {"JMP", "900", "", "", "", "", "", "", "", "", "5"}, {910}},
        CheckCase{"VariableZeroAtEvenAddress", {"JMP", "900", "", "", "", "", "", "", "", "", "0"}, {}},
        CheckCase{"VariableOneAtEvenAddress", {"JMP", "900", "", "", "", "", "", "", "", "", "1"}, {}},
        CheckCase{"OddAddressesNeverLookedAt", {"MOV 0", "HALT", "ADD 0", "SET 2", "STO", "$$$"}, {}},
        CheckCase{"EmptyCellSkippedNotStop", {"MOV 0", "1", "JMP", "900", "", "", "HALT", ""}, {906}},
        CheckCase{"AscendingOrder",
                  {"HALT", "", "MOV 0", "", "A B", "", "", "", "mov0", "", " JMP", "", "jmp ", ""},
                  {900, 904, 908, 910, 912}},
        CheckCase{"LastShownRowIsLooked", {"MOV 0", "1", "HALT"}, {902}}));

TEST(PrgCheck, NothingBeyondTheShownRowsIsLookedAt)
{
    TPrgTable t;
    LoadCells(t, {"MOV 0", "1", "HALT", "2"}); // RowCount 5: rows 1..4 shown
    t.SetCell(1, 5, "HALT");                   // address 904, hidden
    t.SetCell(1, 7, "HALT");                   // address 906, hidden
    t.SetCell(1, 1001, "HALT");                // far beyond
    EXPECT_EQ(PrgCheck(t), (Addresses{902}));
    // One more row brings row 5, address 904, into view. Row 7, address 906, stays hidden and must
    // still be missing.
    t.SetRowCount(6);
    EXPECT_EQ(PrgCheck(t), (Addresses{902, 904}));
    t.SetRowCount(2); // only address 900
    EXPECT_EQ(PrgCheck(t), (Addresses{}));
}

TEST(PrgCheck, HeaderRowIsNotLookedAt)
{
    TPrgTable t;
    // A scan that began at row 0 and stepped by two would take this text for a command and read
    // operand cells from then on.
    t.SetCell(1, 0, "HALT");
    EXPECT_EQ(PrgCheck(t), (Addresses{}));
    t.SetRowCount(1); // header is then an ordinary row, still not a command row
    EXPECT_EQ(PrgCheck(t), (Addresses{}));
}

TEST(PrgCheck, AddressIsRowPlus899WhateverTheLabelSays)
{
    TPrgTable t;
    LoadCells(t, {"MOV 0", "1", "HALT", "2"});
    // Row 3 gives 3 + 899 = 902, although its label now says 4711.
    t.SetCell(0, 3, "4711");
    t.SetCell(0, 1, "");
    EXPECT_EQ(PrgCheck(t), (Addresses{902}));
}

TEST(PrgCheck, OnlyReadsTheTable)
{
    TPrgTable t;
    // The comparison ignores case: "mov 0" passes and "halt" is reported. The folding must work on
    // a copy, as the last expectation here demands.
    LoadCells(t, {"halt", "x", "mov 0", "5"});
    t.SetCurrentRow(3);
    const auto column0 = t.ColumnTexts(0);
    const auto column1 = t.ColumnTexts(1);
    EXPECT_EQ(PrgCheck(t), (Addresses{900}));
    EXPECT_EQ(t.ColumnTexts(0), column0);
    EXPECT_EQ(t.ColumnTexts(1), column1);
    EXPECT_EQ(t.StoredRows(), 5u);
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.CurrentRow(), 3);
    EXPECT_EQ(t.GetCell(1, 1), "halt"); // not upper-cased in place
}

TEST(PrgCheck, LongTableIsCheckedToItsEnd)
{
    TPrgTable t;
    std::vector<std::string> cells(20000, "");
    // The step of two fills the command cells and leaves the operands empty. "HALT" lands at the
    // indexes 0, 1000 and so on to 19000, which gives twenty addresses from 900 to 19900.
    for (std::size_t i = 0; i < cells.size(); i += 2)
        cells[i] = (i % 1000 == 0) ? "HALT" : "ADD 0";
    LoadCells(t, cells);
    Addresses expected;
    for (int32_t i = 0; i < 20000; i += 1000)
        expected.push_back(900 + i);
    EXPECT_EQ(PrgCheck(t), expected);
}

TEST(PrgCheckNotices, OneNoticePerAddressOrTheClosingNotice)
{
    using Notices = std::vector<std::string>;
    EXPECT_EQ(PrgCheckNotices({}), (Notices{"keine unbekannten Befehle"}));
    EXPECT_EQ(PrgCheckNotices({902, 906}),
              (Notices{"Unbekannter Befehl in HS 902", "Unbekannter Befehl in HS 906"}));
}

} // namespace
