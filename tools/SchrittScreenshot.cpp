// Makes the README's picture of a run step by step: the main window with an
// example loaded, a breakpoint set and a few single steps taken, so the
// marks, the protocol and the status line show. Usage:
// schritt_screenshot PROGRAM.asm PICTURE.png
#include "ui/main/AssemblerUnit.h"
#include "ui/tabelle/PrgStringGrid.h"

#include "ScreenshotSupport.h"
#include "OffscreenPlatform.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: schritt_screenshot PROGRAM.asm PICTURE.png\n");
        return 2;
    }
    TAssemblerForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    screenshot::LoadThroughButton(form, QString::fromLocal8Bit(argv[1]));
    // The menu's shortcuts act in the active window only, and the test
    // platform gives no activation back after the file dialog.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    screenshot::WatchCells(form, 931, 933);
    // A breakpoint on the loop's test at 906, reached from the table.
    auto* grid = screenshot::Control<TPrgStringGrid>(form, "PrgStringGrid");
    grid->setFocus();
    for (int row = 0; row < 6; ++row)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_F5);
    QTest::keyClick(grid, Qt::Key_F9);
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(grid, Qt::Key_F8);
    QTest::qWait(200);

    return screenshot::SideBySide({&form}).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
