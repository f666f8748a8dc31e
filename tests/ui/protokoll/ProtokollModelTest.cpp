// The protocol model shows a run at once and stays a correct item model.
#include "interpreter/Ablauf.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "ui/protokoll/ProtokollModel.h"
#include "QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Runs a small endless program and looks at its protocol through the model. The run writes
// protokoll_, Sync then brings the model up to date, and an edited step number goes back into
// protokoll_ through the callback given to the model.
class ProtokollModelTest : public ::testing::Test {
protected:
    ProtokollModelTest()
    {
        LabelAddresses(table_);
        const char* program[] = {"MOV 0", "-3", "STO", "950", "JMP", "900"};
        // Row 1 is address 900, so a row is its address less 899: the program fills 900 to 905,
        // and the watched 950 is row 51. JMP 900 closes the loop, so the program itself never ends
        // the run.
        for (int row = 1; row <= 6; ++row)
            table_.SetCell(1, row, program[row - 1]);
        table_.SetRowCount(7);
    }

    void Run(bool limiter, int limit)
    {
        TAblaufSettings settings;
        settings.Begrenzer = limiter;
        settings.Grenze = limit;
        // The cell watched in slot 1 appears in column 4 of the protocol, under the caption "950".
        settings.Speicher[1] = {true, 950};
        AblaufStarten(table_, settings, protokoll_);
        model_.Sync();
    }

    QString Shown(int row, int column) const { return model_.index(row, column).data().toString(); }

    TPrgTable table_;
    TAblaufProtokoll protokoll_;
    // Declared after protokoll_ and before tester_, since each is built with a reference or
    // pointer to the one before it.
    TProtokollModel model_{protokoll_,
                           [this](int row, std::string text) { protokoll_.SetSchritt(row, std::move(text)); }};
    // Checks the model's rules as its signals arrive; in Warning mode a broken rule is logged and
    // does not end the program.
    QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(ProtokollModelTest, ShowsALongRunInOneReset)
{
    // A spy records only from its making on, so it has to stand before the run.
    QSignalSpy resets(&model_, &QAbstractItemModel::modelReset);
    Run(false, 0);
    EXPECT_EQ(resets.count(), 1);
    // Row 0 holds the state before the first step, so 16000 steps give 16001 rows.
    ASSERT_EQ(model_.rowCount(), 16001);
    EXPECT_EQ(Shown(16000, 0), "16000");
    EXPECT_EQ(Shown(1, 1), "900");
    EXPECT_EQ(Shown(1, 2), "-3");
    // Step 1 loads -3 into AC and step 2 stores it, so the watched cell shows it from row 2 on and
    // is still empty in row 0.
    EXPECT_EQ(Shown(2, 4), "-3");
    EXPECT_EQ(Shown(0, 4), "");
}

TEST_F(ProtokollModelTest, CaptionsAndAlignments)
{
    Run(true, 50);
    const char* captions[] = {"Schritt", "BZ", "AC", "", "950", ""};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(model_.headerData(column, Qt::Horizontal).toString(), captions[column]);
        const int alignment = column == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
        EXPECT_EQ(model_.index(1, column).data(Qt::TextAlignmentRole).toInt(), alignment);
        EXPECT_EQ(model_.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), alignment);
    }
}

TEST_F(ProtokollModelTest, OnlyTheStepNumberIsEditable)
{
    Run(true, 50);
    EXPECT_TRUE(model_.setData(model_.index(3, 0), QString::fromUtf8("\u00FC")));
    // The protocol keeps "ü" as the single Latin-1 byte FC, while the model takes and gives it as
    // a QString.
    EXPECT_EQ(protokoll_.Rows()[3][TAblaufColumn::Schritt], "\xFC");
    EXPECT_EQ(Shown(3, 0), QString::fromUtf8("\u00FC"));
    for (int column = 1; column < 6; ++column) {
        // The mask holds both flags, so a cell with either one of them fails.
        EXPECT_FALSE(model_.flags(model_.index(3, column)) & (Qt::ItemIsEditable | Qt::ItemIsSelectable));
        EXPECT_FALSE(model_.setData(model_.index(3, column), "x"));
    }
}

// A watched cell of 1 MB shows its start in every row: laying out the whole
// text in each visible row held the window for seconds at every repaint.
TEST_F(ProtokollModelTest, ShowsTheStartOfAVeryLongWatchedText)
{
    const std::string text = std::string(1 << 20, 'w') + "!";
    table_.SetCell(1, 51, text); // 950, watched, then written by the STO of step 2
    Run(true, 50);
    // Of the 1048577 characters only the first 1000 are shown, until step 2 overwrites the cell.
    EXPECT_EQ(Shown(0, 4).toStdString(), text.substr(0, 1000));
    EXPECT_EQ(Shown(1, 4).toStdString(), text.substr(0, 1000));
    EXPECT_EQ(Shown(2, 4), "-3");
}

TEST_F(ProtokollModelTest, ARunOfTheSameLengthRefreshesInPlace)
{
    Run(true, 50);
    model_.setData(model_.index(3, 0), "edited");
    // The spies come after the edit, so that only signals of the second run are counted: one
    // dataChanged and no reset.
    QSignalSpy resets(&model_, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model_, &QAbstractItemModel::dataChanged);
    Run(true, 50);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 1);
    // The second run has written its own step number over the edited one.
    EXPECT_EQ(Shown(3, 0), "3");
}

} // namespace
