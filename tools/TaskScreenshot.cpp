// Makes the README's picture of a check: the main window with a pupil's
// program beside the task window with the result table, and, if asked,
// the run of that program printed as PDF.
// Usage: task_screenshot TASK.aufgabe PROGRAM.asm PICTURE.png [RUN.pdf]
#include "ui/main/AssemblerUnit.h"

#include "ScreenshotSupport.h"
#include "OffscreenPlatform.h"

#include <QAction>
#include <QPushButton>

#include <cstdio>

namespace {

void Choose(TAssemblerForm& form, const char* item)
{
    form.findChild<QAction*>(QLatin1String(item))->trigger();
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: task_screenshot TASK.aufgabe PROGRAM.asm PICTURE.png [RUN.pdf]\n");
        return 2;
    }
    TAssemblerForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    screenshot::LoadThroughButton(form, QString::fromLocal8Bit(argv[2]));
    screenshot::AnswerFileDialog(QString::fromLocal8Bit(argv[1]));
    Choose(form, "AufgabeOeffnenAction");
    Choose(form, "PruefenAction");
    screenshot::WatchCells(form, 935, 937);
    QTest::mouseClick(screenshot::Control(form, "AblaufButton"), Qt::LeftButton);
    QTest::qWait(200);
    if (argc == 5) {
        screenshot::AnswerFileDialog(QString::fromLocal8Bit(argv[4]));
        Choose(form, "AlsPdfSpeichernAction");
    }
    const QImage picture = screenshot::SideBySide({&form, screenshot::Control(form, "AufgabeForm")});
    return picture.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
