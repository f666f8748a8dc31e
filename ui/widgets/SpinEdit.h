#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

// An edit field with up and down arrows for a whole number in a range.
// Its text is free: pasting can put anything into it, and reading the value
// never changes the text. Only a focus loss and the arrow steps clamp.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    TSpinEdit(int32_t minValue, int32_t maxValue, int32_t value, QWidget* parent = nullptr);

    // The text by the cell-text rule; a text that is no number reads as MinValue().
    int32_t Value() const;
    // Writes the value as decimal text, unclamped.
    void SetValue(int32_t value);

    int32_t MinValue() const { return minValue_; }
    int32_t MaxValue() const { return maxValue_; }
    void SetRange(int32_t minValue, int32_t maxValue);
    // Arrow buttons as wide as the zoom makes them.
    void SetZoom(double factor);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ClampText();

    int32_t minValue_ = 0;
    int32_t maxValue_ = 100;
};
