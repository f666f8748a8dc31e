// The store and row-count rules of TPrgTable.

#include "TestSupport.h"

#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

using namespace coretest;

namespace {

using Texts = std::vector<std::string>;

// "c1", "r5", ...
std::string Numbered(char prefix, long long n)
{
    std::string text(1, prefix);
    text.append(std::to_string(n));
    return text;
}

TEST(PrgTable, NewTableHasFiveRowsOneFixedRowCurrentRowOneAndEmptyStore)
{
    TPrgTable t;
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.FixedRows(), 1);
    EXPECT_EQ(t.CurrentRow(), 1);
    EXPECT_EQ(t.StoredRows(), 0u);
    for (int32_t row : {0, 1, 4, 5, 100})
        for (int32_t column : {0, 1})
            EXPECT_EQ(t.GetCell(column, row), "") << "column " << column << " row " << row;
    EXPECT_EQ(t.ColumnTexts(1), Texts(5, ""));
}

// ---------------------------------------------------------------------------
// Any row of 0 or more is stored and read alike, shown or not, also the rows
// from 1048576 on (which the implementation serves like any other row) and
// rows near 2^31.

class PrgTableAnyRow : public ::testing::TestWithParam<int32_t> {};

TEST_P(PrgTableAnyRow, IsStoredAndReadWithoutChangingRowCountOrOtherRows)
{
    const int32_t row = GetParam();
    TPrgTable t;
    t.SetCurrentRow(3);
    EXPECT_EQ(t.GetCell(1, row), "");
    t.SetCell(1, row, "7");
    t.SetCell(0, row, "label");
    EXPECT_EQ(t.GetCell(1, row), "7");
    EXPECT_EQ(t.GetCell(0, row), "label");
    EXPECT_EQ(t.StoredRows(), 1u);
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.FixedRows(), 1);
    EXPECT_EQ(t.CurrentRow(), 3);
    // Neighbours stay empty.
    if (row > 0) {
        EXPECT_EQ(t.GetCell(1, row - 1), "");
    }
    if (row < INT32_MAX) {
        EXPECT_EQ(t.GetCell(1, row + 1), "");
    }
    // Overwrite, then empty the two cells: the row reads as empty again.
    t.SetCell(1, row, "8");
    EXPECT_EQ(t.GetCell(1, row), "8");
    EXPECT_EQ(t.GetCell(0, row), "label");
    t.SetCell(1, row, "");
    EXPECT_EQ(t.GetCell(1, row), "");
    EXPECT_EQ(t.GetCell(0, row), "label");
    t.SetCell(0, row, "");
    EXPECT_EQ(t.GetCell(0, row), "");
    EXPECT_EQ(t.StoredRows(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrgTableAnyRow,
                         ::testing::Values(0, 1, 4, 5, 100, 1048575, // last row with guaranteed service
                                           1048576, 1048577,         // first rows beyond it
                                           1 << 30,
                                           2147482748,  // address 2147483647
                                           2147482749,  // address -2147483648
                                           INT32_MAX - 1, INT32_MAX));

TEST(PrgTable, RowsFarApartAreIndependentAndMemoryCountsOnlyWrittenRows)
{
    TPrgTable t;
    const std::vector<int32_t> rows = {1, 1048575, 1048576, 2147482748, 2147482749, INT32_MAX};
    for (std::size_t i = 0; i < rows.size(); ++i)
        t.SetCell(1, rows[i], Numbered('r', i));
    EXPECT_EQ(t.StoredRows(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(t.GetCell(1, rows[i]), Numbered('r', i)) << rows[i];
    // Reading a never-written row allocates nothing, neither does emptying it.
    EXPECT_EQ(t.GetCell(1, 2000000000), "");
    t.SetCell(1, 2000000001, "");
    EXPECT_EQ(t.StoredRows(), rows.size());
}

// The order of writes decides where the store keeps a row (the block from
// row 0 up or the map beyond it); every order must read back the same texts
// and count the same rows as a plain map of what was written.
TEST(PrgTable, AnyOrderOfWritesReadsBackWhatAMapHolds)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, const char*>> writes; // row, text ("" empties)
    };
    const Case cases[] = {
        {"ascending from 0", {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}}},
        {"far row first, then the rows below it", {{9, "far"}, {0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"},
                                                    {5, "f"}, {6, "g"}, {7, "h"}, {8, "i"}, {10, "j"}}},
        {"descending", {{6, "g"}, {5, "f"}, {4, "e"}, {3, "d"}, {2, "c"}, {1, "b"}, {0, "a"}}},
        {"emptied in the block and beyond", {{0, "a"}, {1, "b"}, {40, "x"}, {1, ""}, {2, "c"}, {40, ""},
                                             {3, "d"}, {0, ""}, {4, "e"}, {1, "again"}}},
        {"a gap filled later", {{0, "a"}, {1, "b"}, {5, "f"}, {12, "m"}, {2, "c"}, {3, "d"}, {4, "e"},
                                {6, "g"}, {7, "h"}, {8, "i"}, {9, "j"}, {10, "k"}, {11, "l"}, {13, "n"}}},
        {"sparse rows near 2^31 beside dense ones", {{INT32_MAX, "top"}, {0, "a"}, {1, "b"}, {INT32_MAX - 1, "t"},
                                                     {2, "c"}, {INT32_MAX, ""}, {3, "d"}}},
    };
    Case beyondAGap{"many rows beyond a gap, then the gap", {{0, "a"}, {1, "b"}}};
    for (int32_t row = 60; row < 400; ++row)
        beyondAGap.writes.push_back({row, row % 3 ? "x" : "y"});
    for (int32_t row = 2; row < 60; row += 5)
        beyondAGap.writes.push_back({row, "gap"});
    beyondAGap.writes.push_back({100, ""});
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back(beyondAGap);
    for (const Case& c : all) {
        TPrgTable t;
        std::map<int32_t, std::string> expected;
        for (const auto& [row, text] : c.writes) {
            t.SetCell(1, row, text);
            if (*text)
                expected[row] = text;
            else
                expected.erase(row);
        }
        EXPECT_EQ(t.StoredRows(), expected.size()) << c.name;
        for (const auto& [row, text] : c.writes)
            EXPECT_EQ(t.GetCell(1, row), expected.count(row) ? expected[row] : "") << c.name << " row " << row;
        for (int32_t row = 0; row <= 420; ++row)
            EXPECT_EQ(t.GetCell(1, row), expected.count(row) ? expected[row] : "") << c.name << " row " << row;
    }
}

TEST(PrgTable, ARowCountsAsStoredWhileEitherColumnHoldsText)
{
    TPrgTable t;
    for (int32_t row : {3, 2000000}) {
        t.SetCell(0, row, "label");
        t.SetCell(1, row, "7");
        t.SetCell(0, row, "");
        EXPECT_EQ(t.StoredRows(), 1u) << row;
        t.SetCell(1, row, "");
        EXPECT_EQ(t.StoredRows(), 0u) << row;
    }
}

TEST(PrgTable, TextsAreKeptByteForByte)
{
    TPrgTable t;
    const std::vector<std::string> texts = {
        " ",                          // a single blank is non-empty
        "  MOV 0  ",                  // nothing is trimmed
        "mov 0",                      // nothing is upper-cased
        "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", // umlauts in Windows-1252
        "\x80\x81\x9F\xFF",
        std::string("a\0b", 3),       // embedded NUL
        std::string(15, 'k'),         // the longest text held inline
        std::string(16, 'l'),         // the shortest text held shared
        std::string(100000, 'x'),     // any length
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        t.SetCell(1, static_cast<int32_t>(i + 1), texts[i]);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(t.GetCell(1, static_cast<int32_t>(i + 1)), texts[i]) << i;
}

TEST(PrgTable, ATextStoredAgainIsSharedAndKeptWhenItsFirstCellIsOverwritten)
{
    TPrgTable t;
    const std::string big(1 << 20, 'x');
    t.SetCell(1, 1, big);
    TSharedText kept = t.GetText(1, 1);
    t.SetCell(1, 2, kept);
    EXPECT_EQ(t.GetCell(1, 2).data(), t.GetCell(1, 1).data());
    t.SetCell(1, 1, "7");
    t.SetCell(1, 2, "");
    EXPECT_EQ(t.GetCell(1, 1), "7");
    EXPECT_EQ(kept.Str(), big);
}

TEST(PrgTable, ColumnsAreIndependent)
{
    TPrgTable t;
    t.SetCell(0, 2, "901");
    EXPECT_EQ(t.GetCell(1, 2), "");
    t.SetCell(1, 2, "5");
    EXPECT_EQ(t.GetCell(0, 2), "901");
    t.SetCell(0, 2, "");
    EXPECT_EQ(t.GetCell(0, 2), "");
    EXPECT_EQ(t.GetCell(1, 2), "5");
}

// ---------------------------------------------------------------------------
// Negative rows.

class PrgTableNegativeRow : public ::testing::TestWithParam<int32_t> {};

TEST_P(PrgTableNegativeRow, GetAndSetFailWithTheIndexErrorAndStoreNothing)
{
    const int32_t row = GetParam();
    TPrgTable t;
    t.SetCell(1, 1, "MOV 0");
    EXPECT_EQ(ErrorOf([&] { t.GetCell(1, row); }), IndexError(row));
    EXPECT_EQ(ErrorOf([&] { t.GetCell(0, row); }), IndexError(row));
    EXPECT_EQ(ErrorOf([&] { t.SetCell(1, row, "5"); }), IndexError(row));
    EXPECT_EQ(ErrorOf([&] { t.SetCell(0, row, "5"); }), IndexError(row));
    EXPECT_EQ(ErrorOf([&] { t.SetCell(1, row, ""); }), IndexError(row));
    EXPECT_EQ(t.StoredRows(), 1u);
    EXPECT_EQ(t.GetCell(1, 1), "MOV 0");
    EXPECT_EQ(t.RowCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrgTableNegativeRow,
                         ::testing::Values(-1, -2, -99, -1000000, -2147482749, INT32_MIN));

TEST(PrgTable, IndexErrorTextIsExact)
{
    TPrgTable t;
    // Address 800 is row -99.
    EXPECT_EQ(ErrorOf([&] { t.GetCell(1, RowOf(800)); }),
              "Listenindex \xFC" "berschreitet das Maximum (-99)");
    EXPECT_EQ(ErrorOf([&] { t.SetCell(1, -1, "5"); }),
              "Listenindex \xFC" "berschreitet das Maximum (-1)");
    EXPECT_EQ(ErrorOf([&] { t.GetCell(1, INT32_MIN); }),
              "Listenindex \xFC" "berschreitet das Maximum (-2147483648)");
}

// ---------------------------------------------------------------------------
// The store does not depend on RowCount.

TEST(PrgTable, WritingBeyondTheShownRowsLeavesRowCountAndColumnTexts)
{
    TPrgTable t;
    t.SetCell(1, 100, "7");
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.GetCell(1, 100), "7");
    EXPECT_EQ(t.ColumnTexts(1), Texts(5, ""));
    t.SetRowCount(101);
    const Texts shown = t.ColumnTexts(1);
    ASSERT_EQ(shown.size(), 101u);
    EXPECT_EQ(shown[100], "7");
}

TEST(PrgTable, HiddenRowsShowTheirTextsAgainInBothColumns)
{
    TPrgTable t;
    t.SetRowCount(7);
    for (int32_t row = 1; row <= 6; ++row) {
        t.SetCell(0, row, std::to_string(row + 899));
        t.SetCell(1, row, Numbered('c', row));
    }
    t.SetRowCount(3);
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.ColumnTexts(1), (Texts{"", "c1", "c2"}));
    EXPECT_EQ(t.GetCell(1, 5), "c5"); // hidden, still readable
    EXPECT_EQ(t.StoredRows(), 6u);
    t.SetRowCount(7);
    EXPECT_EQ(t.ColumnTexts(0), (Texts{"", "900", "901", "902", "903", "904", "905"}));
    EXPECT_EQ(t.ColumnTexts(1), (Texts{"", "c1", "c2", "c3", "c4", "c5", "c6"}));
}

TEST(PrgTable, RowCountOfOneOrLessUnfixesTheHeader)
{
    for (int32_t n : {1, 0, -1, INT32_MIN}) {
        SCOPED_TRACE(n);
        TPrgTable t;
        t.SetCell(1, 0, "Inhalt");
        t.SetCell(1, 3, "x");
        t.SetRowCount(n);
        EXPECT_EQ(t.RowCount(), 1);
        EXPECT_EQ(t.FixedRows(), 0);
        EXPECT_EQ(t.CurrentRow(), 0);
        EXPECT_EQ(t.ColumnTexts(1), Texts{"Inhalt"});
        EXPECT_EQ(t.GetCell(1, 3), "x"); // no text changes
        EXPECT_EQ(t.StoredRows(), 2u);

        // The header cannot be fixed again while it is the only row.
        EXPECT_EQ(ErrorOf([&] { t.SetFixedRows(1); }), kFixedRowsError);
        EXPECT_EQ(t.FixedRows(), 0);
        EXPECT_EQ(t.RowCount(), 1);
        EXPECT_EQ(t.CurrentRow(), 0);

        // Growing keeps FixedRows 0 and the current row; then fixing succeeds.
        t.SetRowCount(2);
        EXPECT_EQ(t.FixedRows(), 0);
        EXPECT_EQ(t.CurrentRow(), 0);
        t.SetFixedRows(1);
        EXPECT_EQ(t.FixedRows(), 1);
        EXPECT_EQ(t.CurrentRow(), 1);
    }
}

TEST(PrgTable, SetRowCountOneWhenAlreadyOneChangesNothing)
{
    TPrgTable t;
    t.SetRowCount(1);
    t.SetRowCount(0); // taken as 1
    EXPECT_EQ(t.RowCount(), 1);
    EXPECT_EQ(t.FixedRows(), 0);
    EXPECT_EQ(t.CurrentRow(), 0);
}

TEST(PrgTable, SetFixedRowsRules)
{
    struct Case {
        int32_t rowCount;
        int32_t fixedBefore;
        int32_t n;
        bool fails;
        int32_t fixedAfter;
        int32_t currentAfter;
    };
    const Case cases[] = {
        {5, 1, 1, false, 1, 3}, // n equals FixedRows: nothing happens, current row stays
        {5, 1, 0, false, 0, 0}, // header becomes ordinary, current row 0
        {5, 0, 1, false, 1, 1}, // fixed again, current row 1
        {5, 1, 4, false, 4, 4},
        {5, 1, 5, true, 1, 3},  // n not less than RowCount
        {5, 1, 6, true, 1, 3},
        {2, 1, 2, true, 1, 1},
        {2, 0, 1, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "RowCount " << c.rowCount << " FixedRows " << c.fixedBefore
                                        << " SetFixedRows(" << c.n << ")");
        TPrgTable t;
        t.SetRowCount(c.rowCount);
        if (c.fixedBefore != t.FixedRows())
            t.SetFixedRows(c.fixedBefore);
        t.SetCurrentRow(3);
        const int32_t currentBefore = t.CurrentRow();
        if (c.fails) {
            EXPECT_EQ(ErrorOf([&] { t.SetFixedRows(c.n); }), kFixedRowsError);
            EXPECT_EQ(t.CurrentRow(), currentBefore);
        } else {
            t.SetFixedRows(c.n);
            EXPECT_EQ(t.CurrentRow(), c.n == c.fixedBefore ? currentBefore : c.currentAfter);
        }
        EXPECT_EQ(t.FixedRows(), c.fails ? c.fixedBefore : c.fixedAfter);
        EXPECT_EQ(t.RowCount(), c.rowCount);
    }
}

TEST(PrgTable, CurrentRowMovesToTheNewLastRowOnlyWhenCutOff)
{
    TPrgTable t;
    t.SetRowCount(7);
    t.SetCurrentRow(6);
    EXPECT_EQ(t.CurrentRow(), 6);
    t.SetRowCount(5);
    EXPECT_EQ(t.CurrentRow(), 4);
    t.SetRowCount(9);
    EXPECT_EQ(t.CurrentRow(), 4);
    t.SetRowCount(5); // row 4 is still shown
    EXPECT_EQ(t.CurrentRow(), 4);
    t.SetRowCount(2);
    EXPECT_EQ(t.CurrentRow(), 1);
    EXPECT_EQ(t.FixedRows(), 1);
}

TEST(PrgTable, SetCurrentRowStaysOnNonFixedShownRows)
{
    TPrgTable t; // rows 0..4, row 0 fixed
    const std::pair<int32_t, int32_t> cases[] = {{2, 2}, {4, 4}, {0, 1}, {-5, 1}, {5, 4}, {INT32_MAX, 4}};
    for (auto [asked, got] : cases) {
        t.SetCurrentRow(asked);
        EXPECT_EQ(t.CurrentRow(), got) << "asked " << asked;
    }
}

TEST(PrgTable, RowCountHasNoUpperLimitOfItsOwn)
{
    TPrgTable t;
    t.SetRowCount(INT32_MAX);
    EXPECT_EQ(t.RowCount(), INT32_MAX);
    EXPECT_EQ(t.StoredRows(), 0u);
    t.SetCell(1, INT32_MAX - 1, "last shown");
    EXPECT_EQ(t.GetCell(1, INT32_MAX - 1), "last shown");
}

// ---------------------------------------------------------------------------
// ColumnTexts.

TEST(PrgTable, ColumnTextsHasExactlyRowCountEntries)
{
    TPrgTable t;
    t.SetCell(1, 0, "Inhalt");
    t.SetCell(1, 2, "5");
    t.SetCell(1, 5, "hidden");
    t.SetCell(0, 1, "900");
    EXPECT_EQ(t.ColumnTexts(1), (Texts{"Inhalt", "", "5", "", ""}));
    EXPECT_EQ(t.ColumnTexts(0), (Texts{"", "900", "", "", ""}));
    t.SetRowCount(6);
    EXPECT_EQ(t.ColumnTexts(1), (Texts{"Inhalt", "", "5", "", "", "hidden"}));
    t.SetRowCount(1);
    EXPECT_EQ(t.ColumnTexts(1), Texts{"Inhalt"});
}

TEST(PrgTable, WritingRowZeroReplacesTheHeaderText)
{
    TPrgTable t;
    t.SetCell(1, 0, "Inhalt");
    t.SetCell(1, 0, "42"); // address 899
    EXPECT_EQ(t.GetCell(1, 0), "42");
    EXPECT_EQ(t.ColumnTexts(1).front(), "42");
}

// ---------------------------------------------------------------------------
// The count of writes: a reader keeps what it worked out of the texts with
// the count it saw, so one table must never come back to a count it had,
// also when it is given another table's texts by assignment.

struct TZuweisungCase {
    const char* name;
    int mine;    // writes to the table assigned to
    int theirs;  // writes to the table assigned from
    bool move;
};

void PrintTo(const TZuweisungCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrgTableZuweisung : public ::testing::TestWithParam<TZuweisungCase> {};

// `count` writes, each a text of its own ("m0", "m1", ...) into a row of its own.
void Write(TPrgTable& t, char prefix, int count)
{
    for (int i = 0; i < count; ++i)
        t.SetCell(1, i + 1, Numbered(prefix, i));
}

TEST_P(PrgTableZuweisung, NeverBringsBackAWriteCountTheTableHad)
{
    const TZuweisungCase& c = GetParam();
    TPrgTable mine;
    TPrgTable theirs;
    Write(mine, 'm', c.mine);
    Write(theirs, 't', c.theirs);
    const Texts texts = theirs.ColumnTexts(1);
    const uint64_t mineBefore = mine.Writes();
    const uint64_t theirsBefore = theirs.Writes();
    if (c.move)
        mine = std::move(theirs);
    else
        mine = theirs;
    EXPECT_EQ(mine.ColumnTexts(1), texts);
    EXPECT_GT(mine.Writes(), mineBefore);
    // A table whose texts were moved away has changed as well.
    if (c.move)
        EXPECT_GT(theirs.Writes(), theirsBefore);
    else
        EXPECT_EQ(theirs.Writes(), theirsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrgTableZuweisung,
                         ::testing::Values(TZuweisungCase{"CopyOfFewerWrites", 3, 2, false},
                                           TZuweisungCase{"CopyOfAsManyWrites", 2, 2, false},
                                           TZuweisungCase{"CopyOfMoreWrites", 2, 5, false},
                                           TZuweisungCase{"MoveOfFewerWrites", 3, 2, true},
                                           TZuweisungCase{"MoveOfAsManyWrites", 2, 2, true},
                                           TZuweisungCase{"MoveOfMoreWrites", 2, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The watcher hears of each write before it is made, with the text it
// replaces; a copy is a table of its own and starts unwatched, and an
// assignment leaves the table assigned to watched as it was.
TEST(PrgTable, AWatcherHearsOfTheWritesOfItsTableOnly)
{
    struct TWrites : TCellWatcher {
        void BeforeWrite(int32_t column, int32_t row, const TSharedText& old) override
        {
            heard.push_back(std::to_string(column) + ":" + std::to_string(row) + "=" + old.Str());
        }
        std::vector<std::string> heard;
    } writes;
    TPrgTable table;
    table.WatchWrites(&writes);
    table.SetCell(kContentColumn, 3, "MOV 0");
    table.SetCell(kContentColumn, 3, "ADD 0");
    table.SetCell(kLabelColumn, 1 << 20, "x");
    TPrgTable copy = table;
    copy.SetCell(kContentColumn, 4, "copy");
    table = copy;
    table.SetCell(kContentColumn, 5, "");
    EXPECT_EQ(writes.heard, (std::vector<std::string>{"1:3=", "1:3=MOV 0", "0:1048576=", "1:5="}));
    table.WatchWrites(nullptr);
    table.SetCell(kContentColumn, 5, "y");
    EXPECT_EQ(writes.heard.size(), 4u);

    std::map<std::pair<int32_t, int32_t>, std::string> stored;
    table.ForEachStoredCell([&](int32_t column, int32_t row) { stored[{column, row}] = table.GetCell(column, row); });
    EXPECT_EQ(stored,
              (std::map<std::pair<int32_t, int32_t>, std::string>{
                  {{1, 3}, "ADD 0"}, {{1, 4}, "copy"}, {{1, 5}, "y"}, {{0, 1 << 20}, "x"}}));
}
