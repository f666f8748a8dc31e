#pragma once

#include <QObject>

class QWidget;

// Esc closes the window, as it closes a dialog.
void CloseOnEscape(QWidget& window);

// Shift+F10 in the window opens the context menu of the control with the
// focus, as the Menu key does: at its current item or its text cursor.
class TKontextMenuTaste : public QObject {
    Q_OBJECT
public:
    explicit TKontextMenuTaste(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
