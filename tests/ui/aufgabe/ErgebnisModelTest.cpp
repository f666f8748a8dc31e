// The result table of a check is a correct item model over the check's results.
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "task/Pruefung.h"
#include "ui/aufgabe/ErgebnisModel.h"
#include "QtPrinters.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

TEST(ErgebnisModelTest, ShowsEachCaseAndStaysACorrectModelAcrossChecks)
{
    TPrgTable table;
    LabelAddresses(table);
    // Commands and operands alternate: load the content of 950, divide it by the content of 951,
    // store the quotient in 952. With 8 and 2 this leaves 4 in 952.
    const char* program[] = {"MOV 1", "950", "DIV 1", "951", "STO", "952"};
    for (int row = 1; row <= 6; ++row)
        table.SetCell(1, row, program[row - 1]);
    table.SetRowCount(8);
    TAufgabenPruefung pruefung;
    TErgebnisModel model(pruefung);
    // Attached while the model is still empty, so that it also follows the row changes of both
    // Sync() calls; breaches go to Qt's warning log.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.rowCount(), 0);

    // One case for each outcome: 8 / 2 gives the expected 4, 8 / 3 gives 2 by integer division
    // where 3 is expected, and 8 / 0 ends in an error instead of a value.
    pruefung.Oeffnen(AufgabeAusText("titel = \"Quotient\"\n"
                                    "[[fall]]\nvorher = { 950 = 8, 951 = 2 }\nnachher = { 952 = 4 }\n"
                                    "[[fall]]\nvorher = { 950 = 8, 951 = 3 }\nnachher = { 952 = 3 }\n"
                                    "[[fall]]\nvorher = { 950 = 8, 951 = 0 }\nnachher = { 952 = 0 }\n",
                                    "q.aufgabe"));
    pruefung.Pruefen(table);
    model.Sync();
    ASSERT_EQ(model.rowCount(), 3);
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column)
        captions << model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(captions, QStringList({"Fall", "Ergebnis", "Zelle", "erwartet", "erhalten"}));
    const auto row = [&](int r) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(r, column).data().toString();
        return texts;
    };
    EXPECT_EQ(row(0), QStringList({"1", "bestanden", "", "", ""}));
    // A failed case names the cells it set.
    EXPECT_EQ(row(1), QStringList({"2 (950 = 8, 951 = 3)", "nicht bestanden", "952", "3", "2"}));
    EXPECT_EQ(row(2), QStringList({"3 (950 = 8, 951 = 0)", "Fehler: Division durch Null.", "", "", ""}));
    // Column 1 holds the verdict; passed and failed must differ in text colour as well as in
    // words.
    EXPECT_NE(model.index(0, 1).data(Qt::ForegroundRole), model.index(1, 1).data(Qt::ForegroundRole));

    // This task has one case but has not been checked, so the expected 0 rows show that the model
    // counts results, not cases.
    pruefung.Oeffnen(AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 0 }\n", "t.aufgabe"));
    model.Sync();
    EXPECT_EQ(model.rowCount(), 0); // a new task has no results yet
}

} // namespace
