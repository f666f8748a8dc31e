/*
 * Binds the menu's zoom, look and board bar items to the view settings in both directions.
 * Triggering an item changes TAnsicht; its signals then make the items read their enabled or
 * checked state back from it, and each item also takes that state once when it is made. The menu
 * stores no setting itself. The lambdas hold a reference to the settings, so these must live as
 * long as the items can be triggered.
 */
#include "AnsichtMenu.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/widgets/MenuLeiste.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

struct TLookItem {
    TLook look;
    const char* name;
    const char* text;
};

constexpr TLookItem kLookItems[] = {
    {TLook::Hell, "HellAction", "Hell"},
    {TLook::Dunkel, "DunkelAction", "Dunkel"},
    {TLook::HoherKontrast, "KontrastAction", "Hoher Kontrast"},
};

void AddZoomItems(TMenuLeiste& menus, TAnsicht& ansicht)
{
    QAction* in = menus.AddItem(TMenu::Ansicht, "VergroessernAction", QStringLiteral("Vergrößern"),
                                QKeySequence(Qt::CTRL | Qt::Key_Plus), [&ansicht] { ansicht.ZoomIn(); });
    // Where "+" needs Shift, Ctrl with "=" zooms in too.
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* out = menus.AddItem(TMenu::Ansicht, "VerkleinernAction", QStringLiteral("Verkleinern"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Minus), [&ansicht] { ansicht.ZoomOut(); });
    QAction* original = menus.AddItem(TMenu::Ansicht, "OriginalgroesseAction", QStringLiteral("Originalgröße"),
                                      QKeySequence(Qt::CTRL | Qt::Key_0), [&ansicht] { ansicht.ResetZoom(); });
    // The original size is the smallest zoom, so at kMinZoom both zooming out and the reset are
    // disabled. The upper limit is asked anew on each call rather than kept.
    const auto enable = [&ansicht, in, out, original] {
        in->setEnabled(ansicht.Zoom() < ansicht.LargestZoom());
        out->setEnabled(ansicht.Zoom() > TAnsicht::kMinZoom);
        original->setEnabled(ansicht.Zoom() != TAnsicht::kMinZoom);
    };
    QObject::connect(&ansicht, &TAnsicht::ZoomChanged, in, enable);
    QObject::connect(&ansicht, &TAnsicht::ZoomLimited, in, enable);
    enable();
}

void AddLookItems(TMenuLeiste& menus, TAnsicht& ansicht)
{
    auto* group = new QActionGroup(menus.Menu(TMenu::Ansicht));
    for (const TLookItem& item : kLookItems) {
        // Copied by value into both lambdas, which run long after this loop has ended.
        const TLook look = item.look;
        QAction* action = menus.AddItem(TMenu::Ansicht, item.name, QString::fromUtf8(item.text), {},
                                        [&ansicht, look] { ansicht.SetLook(look); });
        action->setCheckable(true);
        action->setChecked(look == ansicht.Look());
        // A QActionGroup is exclusive by default: checking one look takes the mark from the
        // others.
        action->setActionGroup(group);
        QObject::connect(&ansicht, &TAnsicht::LookChanged, action,
                         [&ansicht, action, look] { action->setChecked(look == ansicht.Look()); });
    }
}

void AddTafelItem(TMenuLeiste& menus, TAnsicht& ansicht)
{
    // Qt has flipped the mark by the time the handler runs. The handler inverts the setting, not
    // the mark, and TafelleisteChanged then sets the mark from the setting.
    QAction* tafel = menus.AddItem(TMenu::Ansicht, "TafelleisteAction", QStringLiteral("Tafelleiste"), {},
                                   [&ansicht] { ansicht.SetTafelleiste(!ansicht.HasTafelleiste()); });
    tafel->setCheckable(true);
    tafel->setChecked(ansicht.HasTafelleiste());
    QObject::connect(&ansicht, &TAnsicht::TafelleisteChanged, tafel,
                     [&ansicht, tafel] { tafel->setChecked(ansicht.HasTafelleiste()); });
}

} // namespace

void AddAnsichtMenu(TMenuLeiste& menus, TAnsicht& ansicht)
{
    AddZoomItems(menus, ansicht);
    menus.Menu(TMenu::Ansicht)->addSeparator();
    AddLookItems(menus, ansicht);
    menus.Menu(TMenu::Ansicht)->addSeparator();
    AddTafelItem(menus, ansicht);
}
