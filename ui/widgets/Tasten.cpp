#include "Tasten.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

void CloseOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

TKontextMenuTaste::TKontextMenuTaste(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

bool TKontextMenuTaste::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    if (key->keyCombination() != QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) || widget->window() != window_)
        return QObject::eventFilter(watched, event);
    // Where the toolkit opens it for the Menu key, and as it does, after the
    // key press has gone its way (the table's key-down event sees it too).
    const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QCoreApplication::postEvent(
        widget, new QContextMenuEvent(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at), key->modifiers()));
    return QObject::eventFilter(watched, event);
}
