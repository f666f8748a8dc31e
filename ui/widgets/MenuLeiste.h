#pragma once

#include <QKeySequence>
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// The menus of the main window, in the order they stand in the bar.
enum class TMenu { Datei, Bearbeiten, Ablauf, Aufgabe, Ansicht, Hilfe };
inline constexpr std::size_t kMenuCount = 6;

// The main window's menu bar. A menu is made when it is first asked for
// and takes its place by the order of TMenu, whichever part of the window
// asks first. Every item's shortcut works wherever the focus is in the
// window: a control that would take the key for itself (the cell editor
// takes Ctrl+K) lets an enabled item's shortcut go first.
class TMenuLeiste : public QObject {
    Q_OBJECT
public:
    // The bar belongs to the window; the shortcuts act in that window only.
    TMenuLeiste(QMenuBar* bar, QWidget* window);

    QMenu* Menu(TMenu menu);
    // An item at the end of the menu; its object name is how tests find it.
    QAction* AddItem(TMenu menu, const char* name, const QString& text, const QKeySequence& shortcut,
                     std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsItemShortcut(const QKeySequence& keys) const;

    QMenuBar* bar_;
    QWidget* window_;
    std::array<QMenu*, kMenuCount> menus_{};
};
