// Prints how long the processor view takes: from Ctrl+R in the main window
// until the window "Prozessor" is painted, and from each F7 until the
// phase it plays is painted, for the steps of a program that uses every
// kind of phase. The goal is 15 ms for each. Figures to read, not a test;
// under an X display with QT_QPA_PLATFORM=xcb, offscreen otherwise.
#include "ui/main/AssemblerUnit.h"
#include "ui/prozessor/ProzessorForm.h"
#include "OffscreenPlatform.h"
#include "ScreenshotSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    TAssemblerForm form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    // MOV, ADD 1, STO, SET, SUB, CJP both ways and JMP; 914 holds 5, the
    // jump behind the table ends the run, and F7 starts the next.
    screenshot::TypeIntoTable(
        form,
        {"MOV 0", "2", "ADD 1", "914", "STO", "915", "SET 1", "916", "SUB 0", "1", "CJP", "930", "JMP", "908", "5"});
    auto* prozessor = form.findChild<TProzessorForm*>(QStringLiteral("ProzessorForm"));
    const double opened = Milliseconds([&] {
        Key(Qt::Key_R, Qt::ControlModifier);
        prozessor->repaint();
    });
    std::printf("view opened until painted: %7.2f ms\n", opened);
    // The window manager maps it; the main window keeps the keys.
    if (!QTest::qWaitForWindowExposed(prozessor))
        return 1;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    std::vector<double> phases;
    for (int played = 0; played < 60; ++played) {
        const double ms = Milliseconds([&] {
            Key(Qt::Key_F7);
            prozessor->repaint();
        });
        phases.push_back(ms);
        std::printf("  %-44s %7.2f ms\n", qPrintable(prozessor->PhaseLabel->text()), ms);
    }
    std::sort(phases.begin(), phases.end());
    std::printf("phase until painted: median %.2f ms, slowest %.2f ms (%zu phases; goal 15 ms)\n",
                phases[phases.size() / 2], phases.back(), phases.size());
    return 0;
}
