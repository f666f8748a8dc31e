// Start-up: the application with its title and icon, the main window
// (which labels its table as it is created), the hidden info window, the
// program file named on the command line if any, and the event loop until
// the main window is closed.
#include "ui/AppFrame.h"
#include "ui/AssemblerUnit.h"
#include "ui/InfoUnit.h"
#include "ui/ProgramIcon.h"
#include "ui/QtGerman.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: Kelvaro [PROGRAM.asm]\n"
    "  PROGRAM.asm  load this program file into the table at start\n"
    "  --version    print the version and exit\n"
    "  --help       print this text and exit\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the window system is opened, so they need no display.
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

    QApplication application(argc, argv);
    QApplication::setApplicationName(BoxTitle());
    QApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtGerman();

    TAssemblerForm AssemblerForm;
    TInfoForm InfoForm;
    InfoForm.setObjectName(QStringLiteral("InfoForm"));
    AssemblerForm.SetInfoForm(&InfoForm);
    AssemblerForm.show();
    // QApplication has taken its own options out of the arguments.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        AssemblerForm.LoadStartFile(arguments.at(1));
    return QApplication::exec();
}
