#include "Tafelleiste.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/WindowFont.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace {

// Large enough for a finger on a board: the window's text half as large again, and 40 px high.
constexpr double kSchrift = 1.5;
constexpr int kHoehe = 40;

// "Einzelschritt (F8)"; the tempo, which has no key, names the one chosen.
QString ToolTip(const QAction& action)
{
    if (const QMenu* menu = action.menu()) {
        for (const QAction* choice : menu->actions())
            if (choice->isChecked())
                return action.iconText() + QStringLiteral(": ") + choice->text();
        return action.iconText();
    }
    return QStringLiteral("%1 (%2)").arg(action.iconText(), action.shortcut().toString(QKeySequence::NativeText));
}

} // namespace

TTafelleiste::TTafelleiste(QMainWindow& window, const TTafelItems& items, TAnsicht& ansicht, int designedWidth)
    : QToolBar(QStringLiteral("Tafelleiste"), &window), items_(items), designedWidth_(designedWidth)
{
    setObjectName(QStringLiteral("Tafelleiste"));
    setMovable(false);
    setFloatable(false);
    // Shown by the "Ansicht" menu only: no list of bars opens on the window.
    toggleViewAction()->setVisible(false);
    AddButton("EinzelschrittTafelButton", items.einzelschritt);
    AddButton("SchrittZurueckTafelButton", items.schrittZurueck);
    vorfuehrenButton_ = AddButton("VorfuehrenTafelButton", items.vorfuehren);
    QToolButton* tempo = AddButton("TempoTafelButton", *items.tempo.menuAction());
    tempo->setPopupMode(QToolButton::InstantPopup);
    connect(&items.tempo, &QMenu::triggered, tempo, [this, tempo] { Label(*tempo); });
    AddButton("AblaufStartenTafelButton", items.starten);
    for (QAction* action : {&items.vorfuehren, &items.anhalten})
        connect(action, &QAction::changed, this, [this] { ShowVorfuehren(); });
    ShowVorfuehren();
    window.addToolBar(Qt::TopToolBarArea, this);
    connect(&ansicht, &TAnsicht::ZoomChanged, this, [this, &ansicht] { ShowZoom(ansicht.Factor()); });
    connect(&ansicht, &TAnsicht::TafelleisteChanged, this, [this, &ansicht] { setVisible(ansicht.HasTafelleiste()); });
    ShowZoom(ansicht.Factor());
    setVisible(ansicht.HasTafelleiste());
}

QToolButton* TTafelleiste::AddButton(const char* name, QAction& action)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(&action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    // After the button took over the item's new text and state.
    connect(&action, &QAction::changed, button, [this, button] { Label(*button); });
    Label(*button);
    addWidget(button);
    buttons_.push_back(button);
    return button;
}

void TTafelleiste::ShowVorfuehren()
{
    const bool spielt = items_.anhalten.isEnabled();
    QAction* shown = spielt ? &items_.anhalten : &items_.vorfuehren;
    if (vorfuehrenButton_->defaultAction() != shown) {
        vorfuehrenButton_->setDefaultAction(shown);
        // One item at a time: a button with two would offer them as a menu.
        vorfuehrenButton_->removeAction(spielt ? &items_.vorfuehren : &items_.anhalten);
    }
    Label(*vorfuehrenButton_);
}

void TTafelleiste::Label(QToolButton& button) const
{
    const QAction& action = *button.defaultAction();
    button.setText(action.iconText());
    button.setAccessibleName(action.iconText());
    button.setToolTip(ToolTip(action));
}

void TTafelleiste::ShowZoom(double factor)
{
    // Never wider than the client area: the window keeps its width.
    setMaximumWidth(Scaled(designedWidth_, factor));
    for (QToolButton* button : buttons_) {
        button->setFont(StandInWindowFont(factor * kSchrift));
        button->setFixedHeight(Scaled(kHoehe, factor));
    }
}
