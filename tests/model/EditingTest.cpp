/*
 * Checks the operations that edit a program table: labelling rows, deleting and inserting pairs of
 * rows, growing at the end, pasting lines and clearing. Row 0 is the header, and a row below it
 * stands for the address row + 899, with its label in column 0 and its text in column 1. The row
 * count decides how many rows are shown, while rows beyond it can keep stored texts, so the cases
 * look at both. A test fills cells, sets the row count and often the current row, then calls the
 * operation and compares counts, labels and contents.
 */
#include "TableState.h"

#include "model/table/Editing.h"
#include "TestSupport.h"
#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Texts = std::vector<std::string>;

// The error text for an empty label that has to be read as a number.
const std::string kNotAnEmptyInteger = "'' ist kein g\xFC" "ltiger Integerwert";
// The literal is split after the escape because "b" and "e" are hexadecimal digits and would
// otherwise be read as part of it. The message is the one for an access to row -1.
const std::string kRowMinusOne = "Listenindex \xFC" "berschreitet das Maximum (-1)";

// Row 101 gives 101 + 899 = 1000. Row 0 gives 899 by the same sum, although the header row itself
// is labelled "HS".
TEST(AddressLabel, IsTheAddressOfTheRow)
{
    EXPECT_EQ(AddressLabel(1), "900");
    EXPECT_EQ(AddressLabel(0), "899");
    EXPECT_EQ(AddressLabel(101), "1000");
}

TEST(LabelAddresses, NewTableGetsHeaderAndLabelsOnly)
{
    TPrgTable table;
    LabelAddresses(table);
    EXPECT_EQ(table.ColumnTexts(0), (Texts{"HS", "900", "901", "902", "903"}));
    EXPECT_EQ(table.ColumnTexts(1), (Texts{"Inhalt", "", "", "", ""}));
    // Row 5 is the first one beyond the five rows of a new table. It reads as empty, and the
    // stored count of 5 shows that labelling created no row past the shown ones.
    EXPECT_EQ(table.GetCell(0, 5), "");
    EXPECT_EQ(table.StoredRows(), 5u);
}

// The table of 7 rows: "MOV 0", "901", "ADD 0", "902", "STO", "903" at the
// addresses 900 to 905. Rows 7 and 8 hold hidden texts, so every case shows
// whether an operation lets them into view or overwrites them.
class EditingTable : public ::testing::Test {
protected:
    // LabelAddresses labels rows 0 to 4 of a new table, so the loop has to label rows 5 and 6
    // itself.
    void SetUp() override
    {
        LabelAddresses(table);
        table.SetRowCount(7);
        const Texts contents{"MOV 0", "901", "ADD 0", "902", "STO", "903"};
        for (int32_t row = 1; row <= 6; ++row) {
            table.SetCell(0, row, AddressLabel(row));
            table.SetCell(1, row, contents[row - 1]);
        }
        // Writing past the row count of 7 stores the texts without showing them. "alt7" differs
        // from the address label "906", so a row that was labelled again can be told from an
        // untouched one.
        for (int32_t row = 7; row <= 8; ++row) {
            table.SetCell(0, row, "alt" + std::to_string(row));
            table.SetCell(1, row, "hidden" + std::to_string(row));
        }
    }

    // Frees the last pair but keeps its labels, so an insert finds two empty rows at the end and
    // need not grow the table.
    void EmptyRows5And6()
    {
        table.SetCell(1, 5, "");
        table.SetCell(1, 6, "");
    }

    TPrgTable table;
};

// The current row is set before the operation. The row count, header included, and the contents
// are what is expected after it.
struct EditCase {
    int32_t currentRow;
    int32_t rowCount;
    Texts contents; // shown rows below the header
};

// GoogleTest finds this overload by the type of its argument and uses it to describe the parameter
// in its messages.
void PrintTo(const EditCase& c, std::ostream* out) { *out << "current row " << c.currentRow; }

class DeleteFromSevenRows : public EditingTable, public ::testing::WithParamInterface<EditCase> {};

TEST_P(DeleteFromSevenRows, MovesContentsUpAndKeepsLabels)
{
    const EditCase& c = GetParam();
    table.SetCurrentRow(c.currentRow);
    DeleteTwoRows(table);
    EXPECT_EQ(table.RowCount(), c.rowCount);
    EXPECT_EQ(ShownContents(table), c.contents);
    // Texts move but labels stay with their rows, so the expected labels are the first rowCount -
    // 1 addresses: a count of 5 leaves 900 to 903.
    Texts labels{"900", "901", "902", "903", "904", "905"};
    labels.resize(static_cast<std::size_t>(c.rowCount - 1));
    EXPECT_EQ(ShownLabels(table), labels);
}

// Either row of a pair selects the whole pair: rows 1 and 2 both remove the texts at 900 and 901.
// Deleting the last pair lowers the count by just one, from 7 to 6, and leaves row 5 in view with
// an empty content.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DeleteFromSevenRows,
    ::testing::Values(EditCase{1, 5, {"ADD 0", "902", "STO", "903"}},
                      EditCase{2, 5, {"ADD 0", "902", "STO", "903"}},
                      EditCase{3, 5, {"MOV 0", "901", "STO", "903"}},
                      EditCase{4, 5, {"MOV 0", "901", "STO", "903"}},
                      EditCase{5, 6, {"MOV 0", "901", "ADD 0", "902", ""}},
                      EditCase{6, 6, {"MOV 0", "901", "ADD 0", "902", ""}}));

TEST_F(EditingTable, DeleteEmptiesTheStoredLastTwoRows)
{
    table.SetCurrentRow(3);
    DeleteTwoRows(table);
    for (int32_t row : {5, 6}) {
        EXPECT_EQ(table.GetCell(0, row), "") << row;
        EXPECT_EQ(table.GetCell(1, row), "") << row;
    }
    // Clearing goes back to five shown rows and the count of 7 then reveals rows 5 and 6. Their
    // labels are still empty, so neither call restores what the delete took away.
    ClearProgram(table);
    table.SetRowCount(7);
    EXPECT_EQ(ShownLabels(table), (Texts{"900", "901", "902", "903", "", ""}));
}

TEST_F(EditingTable, DeleteOfTheLastPairHidesItsOperandRowWithItsTexts)
{
    table.SetCurrentRow(6);
    DeleteTwoRows(table);
    // Row 6 is no longer shown with a count of 6, so the current row moves back to 5. Unlike a
    // delete further up, this one leaves the label and text of the row it hides.
    EXPECT_EQ(table.CurrentRow(), 5);
    EXPECT_EQ(table.GetCell(0, 6), "905");
    EXPECT_EQ(table.GetCell(1, 6), "903");
    GrowIfLastRowFilled(table); // row 5 is empty: no growth
    EXPECT_EQ(table.RowCount(), 6);
    // With text in row 5 the growth shows row 6 again, and its old "903" comes back into view.
    table.SetCell(1, 5, "x");
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(table.GetCell(1, 6), "903");
}

// An empty content moves like any other and overwrites the text it lands on.
TEST_F(EditingTable, EmptyContentsMoveToo)
{
    // The delete works on a copy, so the insert below starts from the unchanged fixture.
    TPrgTable deleted = table;
    deleted.SetCell(1, 3, "");
    deleted.SetCurrentRow(1);
    DeleteTwoRows(deleted);
    EXPECT_EQ(ShownContents(deleted), (Texts{"", "902", "STO", "903"}));

    table.SetCell(1, 2, "");
    table.SetCurrentRow(3);
    InsertTwoRows(table);
    EXPECT_EQ(ShownContents(table), (Texts{"MOV 0", "", "", "", "ADD 0", "902", "STO", "903"}));
    // The second insert moves the empty cells of the first one down with the rest. The contents
    // grow from 6 to 8 and then to 10.
    table.SetCurrentRow(1);
    InsertTwoRows(table);
    EXPECT_EQ(ShownContents(table), (Texts{"", "", "MOV 0", "", "", "", "ADD 0", "902", "STO", "903"}));
}

TEST(DeleteTwoRows, SmallTables)
{
    struct Case {
        int32_t rowCount;
        int32_t currentRow;
        int32_t rowCountAfter;
        Texts contentsAfter;
    };
    // In the table of 6 rows the current row 5 has no operand row after it. With 3 rows the pair
    // shrinks to one empty row, and with 2 rows the single program row is emptied and stays, so a
    // row below the header remains in each case.
    const Case cases[] = {
        {6, 5, 6, {"a1", "a2", "a3", "a4", ""}}, // p is the last row: emptied, nothing hidden
        {3, 1, 2, {""}},
        {3, 2, 2, {""}},
        {2, 1, 2, {""}},
    };
    for (const Case& c : cases) {
        TPrgTable table;
        LabelAddresses(table);
        table.SetRowCount(c.rowCount);
        for (int32_t row = 1; row < c.rowCount; ++row)
            table.SetCell(1, row, std::string("a").append(std::to_string(row)));
        table.SetCurrentRow(c.currentRow);
        DeleteTwoRows(table);
        EXPECT_EQ(table.RowCount(), c.rowCountAfter) << c.rowCount << "/" << c.currentRow;
        EXPECT_EQ(ShownContents(table), c.contentsAfter) << c.rowCount << "/" << c.currentRow;
    }
}

class InsertIntoSevenRows : public EditingTable, public ::testing::WithParamInterface<EditCase> {};

// The last row holds "903", so two rows are added. Their labels become "906" and "907" instead of
// "alt7" and "alt8", and no hidden text shows up among the contents.
TEST_P(InsertIntoSevenRows, GrowsWithContinuedLabelsAndMovesContentsDown)
{
    const EditCase& c = GetParam();
    table.SetCurrentRow(c.currentRow);
    InsertTwoRows(table);
    EXPECT_EQ(table.RowCount(), c.rowCount);
    EXPECT_EQ(ShownContents(table), c.contents);
    EXPECT_EQ(ShownLabels(table), (Texts{"900", "901", "902", "903", "904", "905", "906", "907"}));
    EXPECT_EQ(table.CurrentRow(), c.currentRow);
}

// An odd current row gets the new pair above it, an even one below it, so a command is not parted
// from its operand. Rows 2 and 3 therefore both put the pair at rows 3 and 4, and row 6 puts it at
// rows 7 and 8.
INSTANTIATE_TEST_SUITE_P(
    Pairs, InsertIntoSevenRows,
    ::testing::Values(
        EditCase{1, 9, {"", "", "MOV 0", "901", "ADD 0", "902", "STO", "903"}},
        EditCase{2, 9, {"MOV 0", "901", "", "", "ADD 0", "902", "STO", "903"}},
        EditCase{3, 9, {"MOV 0", "901", "", "", "ADD 0", "902", "STO", "903"}},
        EditCase{4, 9, {"MOV 0", "901", "ADD 0", "902", "", "", "STO", "903"}},
        EditCase{5, 9, {"MOV 0", "901", "ADD 0", "902", "", "", "STO", "903"}},
        EditCase{6, 9, {"MOV 0", "901", "ADD 0", "902", "STO", "903", "", ""}}));

TEST_F(EditingTable, InsertWithoutGrowthUsesTheEmptyLastPair)
{
    EmptyRows5And6();
    table.SetCurrentRow(1);
    // The four remaining texts move down by two and end exactly at row 6, so the count stays 7 and
    // the hidden row 7 is not written.
    InsertTwoRows(table);
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(ShownContents(table), (Texts{"", "", "MOV 0", "901", "ADD 0", "902"}));
    EXPECT_EQ(table.GetCell(1, 7), "hidden7");
}

TEST_F(EditingTable, InsertOnTheLastOperandRowWritesOnlyHiddenRows)
{
    EmptyRows5And6();
    // Row 6 is an operand row, so the new pair belongs to rows 7 and 8. The last shown pair is
    // empty, so the table does not grow to show them.
    table.SetCurrentRow(6);
    TableState before = StateOf(table);
    InsertTwoRows(table);
    TableState after = StateOf(table);
    EXPECT_EQ(after.rowCount, 7);
    // The first seven contents are rows 0 to 6, all that is shown.
    EXPECT_EQ(Texts(after.contents.begin(), after.contents.begin() + 7),
              Texts(before.contents.begin(), before.contents.begin() + 7));
    EXPECT_EQ(table.GetCell(1, 7), "");
    EXPECT_EQ(table.GetCell(1, 8), "");
}

TEST(InsertTwoRows, HeaderCountsAsContentOfATwoRowTable)
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 1, "JMP");
    // The last two rows are now the header and row 1. The insert adds two rows, and "JMP" moves
    // from row 1 to row 3.
    table.SetRowCount(2);
    InsertTwoRows(table);
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(ShownLabels(table), (Texts{"900", "901", "902"}));
    EXPECT_EQ(ShownContents(table), (Texts{"", "", "JMP"}));
}

// A delete empties the labels of the last two rows; "Neu" brings the empty
// label back into view, and an insert over it has nothing to count from.
TEST(InsertTwoRows, EmptyLabelOfTheOldLastRowFailsAfterTheGrowth)
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetRowCount(6);
    for (int32_t row = 1; row <= 5; ++row) {
        table.SetCell(0, row, AddressLabel(row));
        table.SetCell(1, row, std::string("c").append(std::to_string(row)));
    }
    // A mark in a row that the delete does not reach. At the end it shows that the failed insert
    // wrote no label there.
    table.SetCell(0, 6, "stale");
    table.SetCurrentRow(1);
    DeleteTwoRows(table);
    ASSERT_EQ(table.RowCount(), 4);
    // The delete left 4 rows and emptied the label of row 4. Clearing shows five rows again, which
    // makes that row the last one.
    ClearProgram(table);
    ASSERT_EQ(table.RowCount(), 5);
    ASSERT_EQ(table.GetCell(0, 4), "");
    // Text in the last row forces the insert to grow the table, and for that it needs the label of
    // this row as a number.
    table.SetCell(1, 4, "M");
    table.SetCurrentRow(1);

    EXPECT_EQ(coretest::ErrorOf([&] { InsertTwoRows(table); }), kNotAnEmptyInteger);
    // The error comes after the count went from 5 to 7 but before a label or content was written:
    // "M" is still in row 4. The growth is not taken back.
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(table.GetCell(0, 5), "");
    EXPECT_EQ(table.GetCell(0, 6), "stale");
    EXPECT_EQ(ShownContents(table), (Texts{"", "", "", "M", "", ""}));
}

TEST(InsertTwoRows, LabelsCountOnFromTheOldLastLabelWhateverItSays)
{
    TPrgTable table;
    LabelAddresses(table);
    // The number is read as hexadecimal, so "$10" is 16 and the new labels count on in decimal as
    // 17 and 18.
    table.SetCell(0, 4, "$10");
    table.SetCell(1, 4, "x");
    InsertTwoRows(table);
    EXPECT_EQ(ShownLabels(table), (Texts{"900", "901", "902", "$10", "17", "18"}));
}

// With the header row unfixed the current row can be 0: a delete reads or
// writes row -1 and fails before changing anything; an insert acts as if
// the current row were 1 unless the table has no row below the header.
TEST(EditingOnRowZero, DeleteAndInsert)
{
    struct Case {
        int32_t rowCount;
        void (*operation)(TPrgTable&);
        bool fails;
    };
    const Case cases[] = {
        {1, DeleteTwoRows, true}, {2, DeleteTwoRows, true}, {3, DeleteTwoRows, true},
        {1, InsertTwoRows, true}, {3, InsertTwoRows, false},
    };
    for (const Case& c : cases) {
        TPrgTable table;
        LabelAddresses(table);
        table.SetCell(1, 1, "one");
        table.SetCell(1, 2, "two");
        // Going down to one row unfixes the header and puts the current row at 0, where it stays
        // when the count rises again. The texts in rows 1 and 2 remain stored.
        table.SetRowCount(1);
        table.SetRowCount(c.rowCount);
        ASSERT_EQ(table.CurrentRow(), 0);
        TableState before = StateOf(table);
        std::string message = coretest::ErrorOf([&] { c.operation(table); });
        if (c.fails) {
            EXPECT_EQ(message, kRowMinusOne) << c.rowCount;
            // The comparison of the whole state shows that the index error was raised before the
            // first change.
            EXPECT_EQ(StateOf(table), before) << c.rowCount;
            continue;
        }
        EXPECT_EQ(message, "(no error)");
        // The insert at row 0 behaves as at row 1: "one" and "two" move from rows 1 and 2 to rows
        // 3 and 4.
        EXPECT_EQ(table.RowCount(), 5);
        EXPECT_EQ(table.ColumnTexts(1), (Texts{"Inhalt", "", "", "one", "two"}));
    }
}

// Hidden texts beyond the shown rows belong to no program.
TEST_F(EditingTable, LastProgramRowIsTheLastShownRowWithContent)
{
    EXPECT_EQ(LastProgramRow(table), 6);
    EmptyRows5And6();
    EXPECT_EQ(LastProgramRow(table), 4);
    TPrgTable empty;
    LabelAddresses(empty);
    // The result 0 means that no row below the header holds text. The header's own "Inhalt" is no
    // program row.
    EXPECT_EQ(LastProgramRow(empty), 0);
}

TEST(GrowIfLastRowFilled, AddsOneLabelledRowPerCallWhileTheLastRowHoldsText)
{
    TPrgTable table;
    LabelAddresses(table);
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 5);

    // A single blank counts as text, so the row is filled and the table grows.
    table.SetCell(1, 4, " ");
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 6);
    EXPECT_EQ(table.GetCell(0, 5), "904");
    // The added row is empty, so a second call finds nothing to do.
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 6);
}

TEST(GrowIfLastRowFilled, ShowsAHiddenTextAndGrowsAgainOverIt)
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 5, "17");
    table.SetCell(1, 4, "MOV 0");
    // The growth labels row 5 but keeps its stored "17". The last row is thus filled again at
    // once, and the next call adds row 6.
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.ColumnTexts(0).back(), "904");
    EXPECT_EQ(table.ColumnTexts(1).back(), "17");
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(table.GetCell(0, 6), "905");
}

TEST(GrowIfLastRowFilled, UnfixedHeaderIsTheLastRow)
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 1, "kept");
    // With a count of 1 the header is the last row, and its "Inhalt" counts as text. The growth
    // that follows does not fix the header again.
    table.SetRowCount(1);
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.ColumnTexts(0), (Texts{"HS", "900"}));
    EXPECT_EQ(table.ColumnTexts(1), (Texts{"Inhalt", "kept"}));
    EXPECT_EQ(table.FixedRows(), 0);
}

// A pasted text fills the content cells from the current row down, a line
// each, whatever ends its lines; the rows above and below keep their texts.
struct PasteCase {
    const char* name;
    int32_t currentRow;
    std::string text;
    // Expected after the paste, header included, while the current row must be the same before and
    // after.
    int32_t rowCount;
    Texts contents; // shown rows below the header
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class FillSevenRows : public EditingTable, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(FillSevenRows, OneLineEachFromTheCurrentRowDown)
{
    const PasteCase& c = GetParam();
    table.SetCurrentRow(c.currentRow);
    FillRowsWithLines(table, c.text);
    EXPECT_EQ(table.RowCount(), c.rowCount);
    EXPECT_EQ(ShownContents(table), c.contents);
    EXPECT_EQ(table.CurrentRow(), c.currentRow);
    // Rows added by the paste must carry address labels, so "alt7" has to give way to "906".
    for (int32_t row = 1; row < table.RowCount(); ++row)
        EXPECT_EQ(table.GetCell(kLabelColumn, row), AddressLabel(row)) << row;
}

// CR LF is one break, as is a CR or LF alone, and a break at the end opens no further line.
// MixedWithEmptyLines therefore gives "a", empty, "b", empty, "c" in rows 1 to 5 and leaves "903"
// in row 6. In GrowsOverHiddenRows four lines from row 5 end at row 8, so the count becomes 9.
INSTANTIATE_TEST_SUITE_P(
    Lines, FillSevenRows,
    ::testing::Values(
        PasteCase{"CrLf", 3, "SUB 0\r\n7\r\n", 7, {"MOV 0", "901", "SUB 0", "7", "STO", "903"}},
        PasteCase{"Lf", 3, "SUB 0\n7", 7, {"MOV 0", "901", "SUB 0", "7", "STO", "903"}},
        PasteCase{"Cr", 3, "SUB 0\r7\r", 7, {"MOV 0", "901", "SUB 0", "7", "STO", "903"}},
        PasteCase{"MixedWithEmptyLines", 1, "a\r\n\nb\r\rc", 7, {"a", "", "b", "", "c", "903"}},
        PasteCase{"OneLineWithAStrayCr", 2, "5\r", 7, {"MOV 0", "5", "ADD 0", "902", "STO", "903"}},
        PasteCase{"BreakAloneEmptiesTheCell", 2, "\n", 7, {"MOV 0", "", "ADD 0", "902", "STO", "903"}},
        PasteCase{"EmptyTextChangesNothing", 2, "", 7, {"MOV 0", "901", "ADD 0", "902", "STO", "903"}},
        // Lines beyond the last row grow the table over the hidden texts.
        PasteCase{"GrowsOverHiddenRows", 5, "JMP\n900\nx\ny", 9,
                  {"MOV 0", "901", "ADD 0", "902", "JMP", "900", "x", "y"}},
        // An empty line in the last row still has the next line below it.
        PasteCase{"EmptyLineInTheLastRow", 6, "\nJMP\n", 8,
                  {"MOV 0", "901", "ADD 0", "902", "STO", "", "JMP"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows a paste adds are labelled as growth labels them, and no more are
// added than its lines need: the next event grows the table as after typing.
TEST(FillRowsWithLines, GrowsAsTypingTheLinesOneAfterAnotherWould)
{
    TPrgTable table;
    LabelAddresses(table);
    // The paste brings this hidden row into view, so its label must become "904".
    table.SetCell(kLabelColumn, 5, "stale");
    table.SetCurrentRow(3);
    FillRowsWithLines(table, "MOV 0\n5\nSTO\n907\n");
    // Four lines from row 3 end at row 6, so the count goes from 5 to 7 with no spare row after
    // the last line.
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(ShownLabels(table), (Texts{"900", "901", "902", "903", "904", "905"}));
    EXPECT_EQ(ShownContents(table), (Texts{"", "", "MOV 0", "5", "STO", "907"}));
    GrowIfLastRowFilled(table);
    EXPECT_EQ(table.RowCount(), 8);
    EXPECT_EQ(table.GetCell(kLabelColumn, 7), "906");
}

// With the header row unfixed the current row may be the header row, which
// is then an ordinary cell, as for typing.
TEST(FillRowsWithLines, FromTheUnfixedHeaderRow)
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetRowCount(1);
    ASSERT_EQ(table.CurrentRow(), 0);
    // "a" replaces the header text in row 0, and "b" needs a second row, which gets the label
    // "900".
    FillRowsWithLines(table, "a\nb");
    EXPECT_EQ(table.ColumnTexts(kLabelColumn), (Texts{"HS", "900"}));
    EXPECT_EQ(table.ColumnTexts(kContentColumn), (Texts{"a", "b"}));
}

TEST_F(EditingTable, ClearEmptiesShownContentsAndKeepsLabels)
{
    // A header text other than the usual one shows that clearing neither empties row 0 nor writes
    // "Inhalt" anew.
    table.SetCell(1, 0, "42");
    ClearProgram(table);
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.ColumnTexts(1), (Texts{"42", "", "", "", ""}));
    EXPECT_EQ(table.GetCell(0, 5), "904");
    EXPECT_EQ(table.GetCell(0, 6), "905");
    // Rows 5 and 6 were still shown when the clearing began, so they are emptied although they are
    // hidden afterwards. Row 7 was hidden before and keeps its text.
    EXPECT_EQ(table.GetCell(1, 5), "");
    EXPECT_EQ(table.GetCell(1, 6), "");
    EXPECT_EQ(table.GetCell(1, 7), "hidden7");
}

TEST(ClearProgram, UnfixedHeaderTableShowsStoredRowsAndStaysUnfixed)
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 2, "stored");
    // With a count of 1 no row below the header is shown, so the clearing empties none and
    // "stored" appears when the count returns to 5.
    table.SetRowCount(1);
    ClearProgram(table);
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.FixedRows(), 0);
    EXPECT_EQ(table.ColumnTexts(0), (Texts{"HS", "900", "901", "902", "903"}));
    EXPECT_EQ(table.ColumnTexts(1), (Texts{"Inhalt", "", "stored", "", ""}));
}

} // namespace
