// Start-up: the application with its title and icon, the view options of
// the command line, the main window (which labels its table as it is
// created), the info window when it is first needed, the program file and
// the task named on the command line if any, and the event loop until the
// main window is closed.
#include "ui/ansicht/Ansicht.h"
#include "ui/frame/AppFrame.h"
#include "ui/main/AssemblerUnit.h"
#include "ui/info/InfoUnit.h"
#include "ui/frame/ProgramIcon.h"
#include "ui/frame/StartOptions.h"
#include "ui/frame/QtGerman.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: Kelvaro [--zoom PERCENT] [--dunkel | --kontrast] [--tafel] [--aufgabe T.aufgabe] [PROGRAM.asm]\n"
    "  PROGRAM.asm     load this program file into the table at start\n"
    "  --zoom PERCENT  show both windows at PERCENT (100 to 300) of their size,\n"
    "                  at most as large as the screen takes them\n"
    "  --aufgabe T.aufgabe\n"
    "                  open this task at start, its window beside the main window\n"
    "  --dunkel        start with the dark look\n"
    "  --kontrast      start with the high-contrast look (black on white)\n"
    "  --tafel         show the board bar of large buttons for a smartboard\n"
    "  --version       print the version and exit\n"
    "  --help          print this text and exit\n";

// Answered before the window system is opened, so they need no display.
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("Kelvaro %s\n", KELVARO_VERSION);
            return 0;
        }
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    return std::nullopt;
}

// Name, version and icon the boxes show, and Qt's own texts in German.
void SetUpApplication()
{
    QApplication::setApplicationName(BoxTitle());
    QApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtGerman();
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = AnswerWithoutDisplay(argc, argv))
        return *answered;
    QApplication application(argc, argv);
    SetUpApplication();
    // QApplication has taken its own options out of the arguments.
    TAnsicht start;
    TStartFiles files;
    if (const std::optional<QString> wrong = ReadStartOptions(QApplication::arguments(), start, files)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(*wrong), kUsage);
        return 2;
    }

    TAssemblerForm AssemblerForm;
    // Made when first needed: many sessions never open it.
    std::unique_ptr<TInfoForm> InfoForm;
    AssemblerForm.SetInfoForm([&InfoForm] {
        InfoForm = std::make_unique<TInfoForm>();
        InfoForm->setObjectName(QStringLiteral("InfoForm"));
        return InfoForm.get();
    });
    AssemblerForm.Ansicht().SetZoom(start.Zoom());
    AssemblerForm.Ansicht().SetLook(start.Look());
    AssemblerForm.Ansicht().SetTafelleiste(start.HasTafelleiste());
    AssemblerForm.show();
    if (!files.program.isEmpty())
        AssemblerForm.LoadStartFile(files.program);
    if (!files.aufgabe.isEmpty())
        AssemblerForm.OpenStartAufgabe(files.aufgabe);
    // Opening the files spoke in the status line: a zoom that did not fit says so again.
    AssemblerForm.Ansicht().SetZoom(start.Zoom());
    return QApplication::exec();
}
