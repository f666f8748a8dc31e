// Start-up: the application with its title and icon, the view options of
// the command line, the main window (which labels its table as it is
// created), the hidden info window, and the event loop until the main
// window is closed.
#include "ui/Ansicht.h"
#include "ui/AppFrame.h"
#include "ui/AssemblerUnit.h"
#include "ui/InfoUnit.h"
#include "ui/ProgramIcon.h"
#include "ui/StartOptions.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(BoxTitle());
    QApplication::setWindowIcon(ProgramIcon());
    TAnsicht start;
    if (const std::optional<QString> wrong = ReadStartOptions(QApplication::arguments(), start)) {
        std::fprintf(stderr, "%s\n", qPrintable(*wrong));
        return 2;
    }

    TAssemblerForm AssemblerForm;
    TInfoForm InfoForm;
    InfoForm.setObjectName(QStringLiteral("InfoForm"));
    AssemblerForm.SetInfoForm(&InfoForm);
    AssemblerForm.Ansicht().SetZoom(start.Zoom());
    AssemblerForm.Ansicht().SetLook(start.Look());
    AssemblerForm.show();
    return QApplication::exec();
}
