#include "AppFrame.h"

#include "AppTitle.h"
#include "ui/text/CellText.h"
#include "base/KelvaroError.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <exception>

namespace {

// Qt indents the text of a box without icon by a spacer and the grid's
// spacing; as much room after it, and the text centred in between, put it
// in the middle of the box.
void CentreText(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label)
        return;
    QLayoutItem* indent = grid->itemAtPosition(0, 0);
    if (!indent || !indent->spacerItem())
        return;
    label->setContentsMargins(0, 0, indent->sizeHint().width() + grid->horizontalSpacing(), 0);
    label->setAlignment(Qt::AlignCenter);
}

} // namespace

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
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // the style's icon on it: the notice box's has none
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
    CentreText(box);
    box.exec();
}
