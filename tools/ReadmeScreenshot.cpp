// Makes the README's pictures: the main window after loading and running an
// example with two watched cells, beside the info window, each under a
// drawn caption bar, at a zoom and in a look as the program's start options
// give them. Usage: readme_screenshot [--zoom N] [--dunkel | --kontrast]
// PROGRAM.asm PICTURE.png
#include "ui/ansicht/Ansicht.h"
#include "ui/main/AssemblerUnit.h"
#include "ui/info/InfoUnit.h"
#include "ui/frame/StartOptions.h"

#include "ScreenshotSupport.h"

#include <QPushButton>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr auto kUsage = "usage: readme_screenshot [--zoom N] [--dunkel | --kontrast] PROGRAM.asm PICTURE.png\n";

// A screen on which both windows fit whole at every zoom, so that neither
// is moved or shrunk to fit.
bool UseLargeScreen(QTemporaryFile& config)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    if (!config.open())
        return false;
    config.write(R"({"screens":[{"name":"Bild","x":0,"y":0,"width":4000,"height":2400,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryFile screen;
    if (!UseLargeScreen(screen))
        return 1;
    QApplication application(argc, argv);
    QStringList options = QApplication::arguments();
    if (options.size() < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString picturePath = options.takeLast();
    const QString programPath = options.takeLast();
    TAnsicht view;
    TStartFiles none;
    if (const std::optional<QString> wrong = ReadStartOptions(options, view, none);
        wrong || !none.program.isEmpty() || !none.aufgabe.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(wrong.value_or(QString())), kUsage);
        return 2;
    }
    TAssemblerForm form;
    TInfoForm info;
    form.SetInfoForm(&info);
    form.Ansicht().SetZoom(view.Zoom());
    form.Ansicht().SetLook(view.Look());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    screenshot::LoadThroughButton(form, programPath);
    screenshot::WatchCells(form, 931, 933);
    QTest::mouseClick(screenshot::Control(form, "AblaufButton"), Qt::LeftButton);
    QTest::mouseClick(screenshot::Control(form, "InfoSpeedButton"), Qt::LeftButton);
    QTest::qWait(200);

    return screenshot::SideBySide({&form, &info}).save(picturePath) ? 0 : 1;
}
