#include "AppFrame.h"

#include "AppTitle.h"
#include "CellText.h"
#include "base/KelvaroError.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <exception>

QString BoxTitle()
{
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

std::optional<std::string> RunOperation(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception& error) { // KelvaroError, a lack of memory and whatever the runtime throws
        return FailureMessage(error);
    }
    return std::nullopt;
}

void ShowErrorBox(const std::string& message)
{
    // A control that holds the mouse would keep it while the box is open.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, BoxTitle(), ToQString(ErrorBoxText(message)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void ShowNoticeBox(const QString& text)
{
    // Without a parent the box is centred on the screen.
    QMessageBox box(QMessageBox::NoIcon, BoxTitle(), text);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
