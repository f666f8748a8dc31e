#include "SpinEdit.h"

#include "ui/text/CellText.h"
#include "ui/ansicht/ZoomStyle.h"

#include "base/Conversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <optional>

namespace {

// A held arrow steps first after 400 ms, then every 100 ms.
class TSpinRepeatStyle : public TZoomStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return 400;
        if (hint == SH_SpinBox_ClickAutoRepeatRate)
            return 100;
        return TZoomStyle::styleHint(hint, option, widget, returnData);
    }

    // Fusion draws a spin field's frame a pixel inside its top and bottom
    // row; drawn a pixel higher into a rectangle two pixels taller, the frame
    // fills the field as an edit field's does. The arrows keep their places.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (control != CC_SpinBox || !spin || !spin->frame || baseStyle()->name() != QLatin1String("fusion")) {
            TZoomStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSpinBox taller(*spin);
        taller.rect.adjust(0, 0, 0, 2);
        painter->save();
        painter->translate(0, -1);
        TZoomStyle::drawComplexControl(control, &taller, painter, widget);
        painter->restore();
    }
};

std::optional<int32_t> TextAsWord(const QString& text)
{
    return TryTextToWord(ToCp1252(text));
}

bool IsControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// The digits, the signs, the decimal separator and control characters other
// than Enter are taken; keys that type nothing pass on as well.
bool IsAcceptedKey(const QKeyEvent& event)
{
    // Ctrl with a letter is a shortcut (clipboard, undo, select all), even
    // where the platform hands over the letter as its text; Ctrl with Alt
    // is AltGr and types a character.
    const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier;
    if ((event.modifiers() & shortcut) == Qt::ControlModifier)
        return true;
    const QString typed = event.text();
    if (typed.isEmpty())
        return true;
    const QChar c = typed.front();
    if (c == u'\r' || c == u'\n')
        return false;
    return IsControlCharacter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'
        || typed == QLocale().decimalPoint();
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    auto* repeatStyle = new TSpinRepeatStyle;
    repeatStyle->setParent(this);
    setStyle(repeatStyle);
    SetValue(minValue_);
}

void TSpinEdit::SetZoom(double factor)
{
    static_cast<TZoomStyle*>(style())->Zoom(*this, factor);
}

TSpinEdit::TSpinEdit(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent)
    : TSpinEdit(parent)
{
    SetRange(minValue, maxValue);
    SetValue(value);
}

int32_t TSpinEdit::Value() const
{
    return TextAsWord(text()).value_or(minValue_);
}

void TSpinEdit::SetValue(int32_t value)
{
    lineEdit()->setText(QString::fromStdString(WordToText(value)));
}

void TSpinEdit::SetRange(int32_t minValue, int32_t maxValue)
{
    minValue_ = minValue;
    maxValue_ = std::max(minValue, maxValue);
}

void TSpinEdit::stepBy(int steps)
{
    const int64_t stepped = int64_t{Value()} + steps;
    SetValue(static_cast<int32_t>(std::clamp<int64_t>(stepped, minValue_, maxValue_)));
}

QValidator::State TSpinEdit::validate(QString&, int&) const
{
    // Any text may stand in the field; typing is filtered key by key.
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // The arrows work at the bounds and on a text that is no number.
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || !IsAcceptedKey(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    // Page Up and Page Down would step by ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    ClampText();
    QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event)
{
    // Only the arrow keys and buttons step.
    event->ignore();
}

void TSpinEdit::ClampText()
{
    const std::optional<int32_t> value = TextAsWord(text());
    if (value && (*value < minValue_ || *value > maxValue_))
        SetValue(std::clamp(*value, minValue_, maxValue_));
}
