/*
 * Builds the menu bar one menu at a time and keeps its shortcuts working while an input widget has
 * the focus. Menu() makes a menu at its first request and AddItem() goes through it, so items may
 * be added in any order of menus. The event filter sits on the application and so sees a key
 * before the focused widget does.
 */
#include "MenuLeiste.h"

#include "Mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

struct TMenuTitle {
    TMenu menu;
    const char* name;
    const char* title; // the underlined letter opens the menu with Alt
};

constexpr std::array<TMenuTitle, kMenuCount> kMenuTitles = {{
    {TMenu::Datei, "DateiMenu", "&Datei"},
    {TMenu::Bearbeiten, "BearbeitenMenu", "&Bearbeiten"},
    {TMenu::Ablauf, "AblaufMenu", "&Ablauf"},
    {TMenu::Aufgabe, "AufgabeMenu", "A&ufgabe"},
    {TMenu::Ansicht, "AnsichtMenu", "A&nsicht"},
    {TMenu::Hilfe, "HilfeMenu", "&Hilfe"},
}};

// Menu() uses the enum's value as the index into kMenuTitles, so an entry out of place would give
// a menu another one's title.
constexpr bool InOrder()
{
    for (std::size_t i = 0; i < kMenuTitles.size(); ++i)
        if (static_cast<std::size_t>(kMenuTitles[i].menu) != i)
            return false;
    return true;
}
static_assert(InOrder(), "kMenuTitles stands in the order of TMenu");

// Appends a submenu's own action and then its items, so starting from the bar's actions reaches
// items at every depth.
void CollectActions(const QList<QAction*>& actions, QList<QAction*>& all)
{
    for (QAction* action : actions) {
        all.append(action);
        if (QMenu* sub = action->menu())
            CollectActions(sub->actions(), all);
    }
}

} // namespace

TMenuLeiste::TMenuLeiste(QMenuBar* bar, QWidget* window) : QObject(window), bar_(bar), window_(window)
{
    bar_->setObjectName(QStringLiteral("MenuLeiste"));
    qApp->installEventFilter(this);
}

QMenu* TMenuLeiste::Menu(TMenu menu)
{
    const auto index = static_cast<std::size_t>(menu);
    if (menus_[index])
        return menus_[index];
    auto* made = new QMenu(QString::fromUtf8(kMenuTitles[index].title), bar_);
    made->setObjectName(QLatin1String(kMenuTitles[index].name));
    QAction* before = nullptr;
    // Finds the nearest later menu that exists already: with Datei and Ablauf made, Bearbeiten
    // goes before Ablauf. If there is none, before stays null and insertMenu() appends.
    for (std::size_t later = index + 1; later < menus_.size() && !before; ++later)
        if (menus_[later])
            before = menus_[later]->menuAction();
    bar_->insertMenu(before, made);
    menus_[index] = made;
    GiveTitleMnemonics(bar_);
    GiveMnemonicsWhileOpen(made);
    return made;
}

QAction* TMenuLeiste::AddItem(TMenu menu, const char* name, const QString& text, const QKeySequence& shortcut,
                              std::function<void()> handler)
{
    QAction* action = Menu(menu)->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

bool TMenuLeiste::IsItemShortcut(const QKeySequence& keys) const
{
    QList<QAction*> all;
    CollectActions(bar_->actions(), all);
    // A disabled item does not claim its keys, so the focused widget can still use them.
    for (const QAction* action : all)
        if (action->isEnabled() && action->shortcuts().contains(keys))
            return true;
    return false;
}

bool TMenuLeiste::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the override unaccepted hands the key to the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == window_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true withholds the event from the focused widget, which could otherwise accept
        // it and keep the key, as a line edit does with Ctrl+Z. Keys in other windows, such as
        // dialogs, are not held back.
        if (IsItemShortcut(QKeySequence(key->keyCombination())))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
