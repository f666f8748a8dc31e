// The table model reports whole operations at once and stays a correct
// item model through every change of rows and of the fixed header row.
#include "base/Cp1252.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "interpreter/Haltepunkte.h"
#include "ui/tabelle/PrgTableModel.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// The order of the members matters: model_ refers to table_ and haltepunkte_, and tester_ watches
// model_, so each must be built after what it uses and destroyed before it.
class PrgTableModelTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the model and its tester already exist when the address
    // column is filled.
    PrgTableModelTest() { LabelAddresses(table_); }

    QString Shown(int row, int column) const { return model_.index(row, column).data().toString(); }
    QString Header(int column) const { return model_.headerData(column, Qt::Horizontal).toString(); }

    TPrgTable table_;
    THaltepunkte haltepunkte_;
    // The model hands edits and row choices back through these two callbacks, whose row numbers
    // are the table's and count the header. The address column has no callback.
    TPrgTableModel model_{
        table_,
        haltepunkte_,
        {.typeIntoCell = [this](int32_t row, std::string_view text) { table_.SetCell(kContentColumn, row, text); },
         .chooseRow = [this](int32_t row) { table_.SetCurrentRow(row); }}};
    // Warning mode logs a broken model rule instead of aborting, so a message handler can turn it
    // into a test failure.
    QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(PrgTableModelTest, ShowsTheHeaderRowAsHeaderWhileItIsFixed)
{
    // The new table has five rows; the fixed header is left out, and model row r shows address 900
    // + r.
    EXPECT_EQ(model_.rowCount(), 4);
    EXPECT_EQ(Header(0), "HS");
    EXPECT_EQ(Header(1), "Inhalt");
    EXPECT_EQ(Shown(0, 0), "900");
    EXPECT_EQ(Shown(3, 0), "903");
    EXPECT_EQ(model_.flags(model_.index(0, 0)) & (Qt::ItemIsSelectable | Qt::ItemIsEditable), Qt::NoItemFlags);
    EXPECT_TRUE(model_.flags(model_.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(model_.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QGuiApplication::palette().color(QPalette::Button));
}

TEST_F(PrgTableModelTest, HeaderRowBecomesAnOrdinaryRowWhenNotFixed)
{
    QSignalSpy resets(&model_, &QAbstractItemModel::modelReset);
    // With a single row left there is no fixed header any more, so table row 0 becomes model row
    // 0. Every row number shifts, which is why a reset is expected and not a removal.
    table_.SetRowCount(1);
    model_.Sync();
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(model_.rowCount(), 1);
    EXPECT_EQ(Shown(0, 1), "Inhalt");
    EXPECT_TRUE(model_.flags(model_.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(model_.CurrentCell(), model_.index(0, 1));

    table_.SetRowCount(3);
    table_.SetFixedRows(1);
    // Both changes above reach the views through this one Sync, so the count rises by just one.
    // Three table rows less the header give two.
    model_.Sync();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model_.rowCount(), 2);
    EXPECT_EQ(Header(1), "Inhalt");
}

TEST_F(PrgTableModelTest, ReportsEachOperationInOneStep)
{
    QSignalSpy inserts(&model_, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model_, &QAbstractItemModel::rowsRemoved);
    // The table itself signals nothing to the views; Sync compares and reports the whole growth as
    // one insertion. 1000000 rows less the header are 999999.
    table_.SetRowCount(1000000);
    model_.Sync();
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(model_.rowCount(), 999999);

    table_.SetRowCount(7);
    model_.Sync();
    EXPECT_EQ(removes.count(), 1);
    EXPECT_EQ(model_.rowCount(), 6);

    model_.Sync(); // nothing changed
    EXPECT_EQ(inserts.count() + removes.count(), 2);
}

TEST_F(PrgTableModelTest, ShowsALargeLoadAtOnce)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("big.asm").toStdString();
    WriteBytes(path, RepeatingProgram(999999, {"ADD 0", "1"}));
    QSignalSpy inserts(&model_, &QAbstractItemModel::rowsInserted);
    LoadProgram(table_, path);
    model_.Sync();
    EXPECT_EQ(inserts.count(), 1);
    ASSERT_EQ(model_.rowCount(), 999999);
    // The last model row is 999998, so its address is 900 + 999998 = 1000898. The row number is
    // even, so it holds the first of the two repeating lines.
    EXPECT_EQ(Shown(999998, 0), "1000898");
    EXPECT_EQ(Shown(999998, 1), "ADD 0");
}

TEST_F(PrgTableModelTest, EditsStoreWindows1252)
{
    // The first stored literal is split after \xDF because a hex escape would otherwise take in
    // the following e as another digit.
    struct {
        QString typed;
        std::string stored;
    } const cases[] = {
        {QString::fromUtf8("Gr\u00F6\u00DFe \u20AC"), "Gr\xF6\xDF" "e \x80"},
        {QString::fromUtf8("\u0101x"), "?x"}, // no Windows-1252 character
        {"", ""},
    };
    QSignalSpy changes(&model_, &QAbstractItemModel::dataChanged);
    for (const auto& c : cases) {
        EXPECT_TRUE(model_.setData(model_.index(1, 1), c.typed));
        // Model row 1 is table row 2, as the header counts there.
        EXPECT_EQ(table_.GetCell(1, 2), c.stored);
        EXPECT_EQ(Shown(1, 1), QString::fromStdString(Cp1252ToUtf8(c.stored)));
    }
    // One signal for each accepted edit, clearing the cell included. The refused edit of the
    // address column comes after this count.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(model_.setData(model_.index(1, 0), "1"));
    EXPECT_EQ(table_.GetCell(0, 2), "901");
}

// A cell shows no more than any column can hold, and its editor gets the
// whole text: laying out 1 MB at each repaint held the window.
TEST_F(PrgTableModelTest, ShowsTheStartOfAVeryLongTextAndEditsItWhole)
{
    // 1000 characters is the longest text still shown whole. The second text has 1048577, and its
    // final c shows that the editor gets the very end.
    const std::string cases[] = {std::string(1000, 'a'), std::string(1 << 20, 'b') + "c"};
    for (const std::string& text : cases) {
        table_.SetCell(1, 2, text);
        EXPECT_EQ(Shown(1, 1).toStdString(), text.substr(0, 1000));
        EXPECT_EQ(model_.index(1, 1).data(Qt::EditRole).toString().toStdString(), text);
    }
}

TEST_F(PrgTableModelTest, FollowsTheCurrentCellBothWays)
{
    // Model row 2 is table row 3. Cutting the table to rows 0 to 2 removes it, so the current row
    // falls back to table row 2, which is model row 1.
    model_.SetCurrentCell(model_.index(2, 1));
    EXPECT_EQ(table_.CurrentRow(), 3);
    table_.SetRowCount(3);
    model_.Sync();
    EXPECT_EQ(model_.CurrentCell(), model_.index(1, 1));
}

} // namespace
