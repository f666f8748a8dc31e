// Makes the README's picture: the main window after loading and running an
// example with two watched cells, beside the info window, each under a
// drawn caption bar. Usage: readme_screenshot PROGRAM.asm PICTURE.png
#include "ui/AssemblerUnit.h"
#include "ui/InfoUnit.h"
#include "ui/SpeedButton.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kCaptionHeight = 20;
constexpr int kGap = 16;

// Types the program's path into the open dialog once it is shown.
void AnswerOpenDialog(const QString& path)
{
    QTimer::singleShot(50, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return AnswerOpenDialog(path);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void Watch(QCheckBox* box, TSpinEdit* address, int32_t cell)
{
    box->setChecked(true);
    address->SetValue(cell);
}

QImage Framed(QWidget& window)
{
    QImage image(window.width(), window.height() + kCaptionHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, image.width(), kCaptionHeight, QColor(0, 0, 128));
    painter.setPen(Qt::white);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(6, 0, image.width() - 12, kCaptionHeight), Qt::AlignVCenter, window.windowTitle());
    painter.drawPixmap(0, kCaptionHeight, window.grab());
    return image;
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

    AnswerOpenDialog(QString::fromLocal8Bit(argv[1]));
    QTest::mouseClick(form.LadenSpeedButton, Qt::LeftButton);
    Watch(form.Speicher1CheckBox, form.Speicher1SpinEdit, 931);
    Watch(form.Speicher2CheckBox, form.Speicher2SpinEdit, 933);
    QTest::mouseClick(form.AblaufButton, Qt::LeftButton);
    QTest::mouseClick(form.InfoSpeedButton, Qt::LeftButton);
    QTest::qWait(200);

    const QImage main = Framed(form);
    const QImage help = Framed(info);
    QImage picture(main.width() + kGap + help.width() + 2 * kGap, std::max(main.height(), help.height()) + 2 * kGap,
                   QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 128));
    QPainter painter(&picture);
    painter.drawImage(kGap, kGap, main);
    painter.drawImage(2 * kGap + main.width(), kGap, help);
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
