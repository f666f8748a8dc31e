// Makes the README's picture of the processor view, docs/prozessor.png:
// the window "Prozessor" at the phase "Wert holen" of an ADD 1, the value
// of cell 904 on the data bus. Usage: prozessor_screenshot PICTURE.png
#include "ui/main/AssemblerUnit.h"
#include "ui/prozessor/ProzessorForm.h"

#include "ScreenshotSupport.h"
#include "OffscreenPlatform.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: prozessor_screenshot PICTURE.png\n");
        return 2;
    }
    TAssemblerForm form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    // 900 MOV 0 1, 902 ADD 1 904; the cell 904 holds 10.
    screenshot::TypeIntoTable(form, {"MOV 0", "1", "ADD 1", "904", "10"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    // The run started and MOV 0 1's step taken at once, then ADD 1 played up to "Wert holen".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    for (int phase = 0; phase < 4; ++phase)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTest::qWait(200);
    auto* prozessor = screenshot::Control(form, "ProzessorForm");
    return screenshot::SideBySide({prozessor}).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
