// Makes the README's picture: the main window after loading and running an
// example with two watched cells, beside the info window, each under a
// drawn caption bar. Usage: readme_screenshot PROGRAM.asm PICTURE.png
#include "ui/AssemblerUnit.h"
#include "ui/InfoUnit.h"
#include "ui/SpeedButton.h"
#include "ui/SpinEdit.h"

#include "ScreenshotSupport.h"

#include <QCheckBox>
#include <QPushButton>

#include <cstdio>

namespace {

void Watch(QCheckBox* box, TSpinEdit* address, int32_t cell)
{
    box->setChecked(true);
    address->SetValue(cell);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: readme_screenshot PROGRAM.asm PICTURE.png\n");
        return 2;
    }
    TAssemblerForm form;
    TInfoForm info;
    form.SetInfoForm(&info);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    screenshot::AnswerFileDialog(QString::fromLocal8Bit(argv[1]));
    QTest::mouseClick(form.LadenSpeedButton, Qt::LeftButton);
    Watch(form.Speicher1CheckBox, form.Speicher1SpinEdit, 931);
    Watch(form.Speicher2CheckBox, form.Speicher2SpinEdit, 933);
    QTest::mouseClick(form.AblaufButton, Qt::LeftButton);
    QTest::mouseClick(form.InfoSpeedButton, Qt::LeftButton);
    QTest::qWait(200);

    return screenshot::SideBySide({&form, &info}).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
