/*
 * Walks a table of texts and finds each entry's control by object name, so the controls must be
 * created and named first.
 */
#include "ControlTexts.h"

#include "base/ControlTexts.h"

#include <QWidget>

void DescribeControls(QWidget& assemblerForm)
{
    for (const ControlTexts::TControlText& text : ControlTexts::kControlTexts) {
        auto* control = assemblerForm.findChild<QWidget*>(QLatin1String(text.Control));
        Q_ASSERT(control);
        control->setAccessibleName(QString::fromUtf8(text.Name));
        control->setAccessibleDescription(QString::fromUtf8(text.Description));
        // A null entry leaves the control's tooltip as it was.
        if (text.ToolTip)
            control->setToolTip(QString::fromUtf8(text.ToolTip));
    }
}
