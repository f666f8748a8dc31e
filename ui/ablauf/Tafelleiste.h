#pragma once

#include <QToolBar>

#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;
class TAnsicht;

// The items of the "Ablauf" menu that the board bar shows as buttons.
struct TTafelItems {
    QAction& einzelschritt;
    QAction& schrittZurueck;
    QAction& vorfuehren;
    QAction& anhalten;
    QMenu& tempo;
    QAction& starten;
};

// The board bar for a smartboard or a touch screen: large buttons above the
// client area for single step, step back, demonstrate or stop, its tempo
// and start. Each button triggers its menu item itself, so it does what the
// item does and is enabled as the item is; the demonstration's button shows
// "Anhalten" while one plays. Shown as the view settings say, in their zoom;
// no button takes the focus, so the tab order stays the window's.
class TTafelleiste : public QToolBar {
    Q_OBJECT
public:
    // The bar is at most as wide as the client area, designed that wide.
    TTafelleiste(QMainWindow& window, const TTafelItems& items, TAnsicht& ansicht, int designedWidth);

private:
    QToolButton* AddButton(const char* name, QAction& action);
    // The demonstration's button plays while none plays, else stops it.
    void ShowVorfuehren();
    // Caption, name for screen readers and tooltip with the item's key, as the item stands.
    void Label(QToolButton& button) const;
    void ShowZoom(double factor);

    const TTafelItems items_;
    const int designedWidth_;
    std::vector<QToolButton*> buttons_;
    QToolButton* vorfuehrenButton_ = nullptr;
};
