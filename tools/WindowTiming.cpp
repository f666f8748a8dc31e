// Prints how long the windows take to show what an operation did: the
// 16001 rows of a run without limiter, from the click on "Ablauf starten"
// in the main window until the protocol list is painted, and a loaded
// program of a million rows, shown, scrolled to its end and grown by a row.
// Figures to read, not a test.
#include "TestFiles.h"

#include "interpreter/Ablauf.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/main/AssemblerUnit.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "interpreter/Haltepunkte.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/protokoll/ProtokollModel.h"
#include "OffscreenPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void TimeRun()
{
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 1, "JMP");
    table.SetCell(1, 2, "900");
    TAblaufProtokoll protokoll;
    TProtokollModel model(protokoll, [&](int row, std::string text) { protokoll.SetSchritt(row, std::move(text)); });
    TAblaufListView list;
    list.setModel(&model);
    list.resize(321, 409);
    list.show();
    QApplication::processEvents();

    const double run = Milliseconds([&] { AblaufStarten(table, TAblaufSettings{}, protokoll); });
    const double shown = Milliseconds([&] {
        model.Sync();
        list.repaint();
    });
    const double scrolled = Milliseconds([&] {
        list.scrollToBottom();
        list.repaint();
    });
    std::printf("run of 16000 steps:      %8.2f ms (%zu rows)\n", run, protokoll.Rows().size());
    std::printf("  rows shown after it:   %8.2f ms\n", shown);
    std::printf("  scrolled to the end:   %8.2f ms\n", scrolled);
}

// The user's way: "JMP 900" typed into the table, then the button clicked.
void TimeRunButton()
{
    TAssemblerForm form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return;
    auto* grid = form.findChild<TPrgStringGrid*>(QStringLiteral("PrgStringGrid"));
    auto* list = form.findChild<TAblaufListView*>(QStringLiteral("AblaufListView"));
    const QModelIndex first = grid->model()->index(0, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    for (const char* line : {"JMP", "900"}) {
        for (const char* c = line; *c; ++c) // the first key opens the cell editor
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    const double clicked = Milliseconds([&] {
        QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("AblaufButton")), Qt::LeftButton);
        list->repaint();
    });
    std::printf("\"Ablauf starten\" clicked until painted: %8.2f ms (%d rows)\n", clicked,
                list->model()->rowCount());
}

void TimeLoad()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("million.asm").toStdString();
    WriteBytes(path, RepeatingProgram(1000000, {"ADD 0", "1"}));
    TPrgTable table;
    LabelAddresses(table);
    const THaltepunkte haltepunkte;
    TPrgTableModel model(table, haltepunkte,
                         {.typeIntoCell = [&](int32_t row, std::string_view text) { table.SetCell(1, row, text); },
                          .chooseRow = [&](int32_t row) { table.SetCurrentRow(row); }});
    TPrgStringGrid grid;
    grid.SetTableModel(&model);
    grid.resize(137, 409);
    grid.show();
    QApplication::processEvents();

    const double load = Milliseconds([&] { LoadProgram(table, path); });
    const int loadedRows = table.RowCount();
    const double shown = Milliseconds([&] {
        grid.SyncWithTable();
        grid.repaint();
    });
    const double scrolled = Milliseconds([&] {
        grid.scrollToBottom();
        grid.repaint();
    });
    const double grown = Milliseconds([&] {
        GrowIfLastRowFilled(table); // what a key press in the filled last row does
        grid.SyncWithTable();
        grid.repaint();
    });
    std::printf("load of 1000000 lines:   %8.2f ms (%d rows)\n", load, loadedRows);
    std::printf("  rows shown after it:   %8.2f ms\n", shown);
    std::printf("  scrolled to the end:   %8.2f ms\n", scrolled);
    std::printf("  one more row shown:    %8.2f ms\n", grown);
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    TimeRun();
    TimeRunButton();
    TimeLoad();
    return 0;
}
