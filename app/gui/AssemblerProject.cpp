// Start-up: the application with its title and icon, the main window
// (which labels its table as it is created), the hidden info window, and
// the event loop until the main window is closed.
#include "ui/AppFrame.h"
#include "ui/AssemblerUnit.h"
#include "ui/InfoUnit.h"
#include "ui/ProgramIcon.h"
#include "ui/QtGerman.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(BoxTitle());
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtGerman();

    TAssemblerForm AssemblerForm;
    TInfoForm InfoForm;
    InfoForm.setObjectName(QStringLiteral("InfoForm"));
    AssemblerForm.show();
    return QApplication::exec();
}
