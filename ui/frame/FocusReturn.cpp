#include "FocusReturn.h"

#include <QApplication>

TFocusReturn::TFocusReturn() : control_(QApplication::focusWidget()) {}

void TFocusReturn::Restore() const
{
    // A control the action removed or hid takes nothing; the window keeps what Qt gave it.
    if (!control_ || !control_->isVisible() || !control_->isEnabled())
        return;
    control_->setFocus(Qt::OtherFocusReason);
    if (QWidget* window = control_->window(); !window->isActiveWindow())
        window->activateWindow();
}
