#pragma once

#include <QPointer>
#include <QWidget>

// The control that has the focus when this is made gets it back after a
// box closed: its window is active again and the control has the focus,
// as a Windows program gives it back, also where a file dialog before the
// box left no window of the program active.
class TFocusReturn {
public:
    TFocusReturn();

    void Restore() const;

private:
    QPointer<QWidget> control_;
};
