#pragma once

#include "ui/frame/HandlerRun.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QKeySequence;
class QWidget;
class TAnsicht;
class TMenuLeiste;
class TProtokollAusgabe;
enum class TMenu;

// The main window's own menu items and the about box: "Datei" with the
// program's and the protocol's items, "Bearbeiten" with undo and redo, the
// program check that closes "Ablauf", "Ansicht" and "Hilfe". The stepping run and the task add their
// items themselves, before these. Each item runs the handler its button
// runs, through run.
class TAssemblerMenus : public QObject {
    Q_OBJECT
public:
    // The window's handlers that items run.
    struct THandlers {
        std::function<void()> neu;          // "Neu"
        std::function<void()> oeffnen;      // "Öffnen…"
        std::function<void()> speichern;    // "Speichern…"
        std::function<void()> rueckgaengig; // "Rückgängig"
        std::function<void()> wiederholen;  // "Wiederholen"
        std::function<void()> prgCheck;     // "Prg-Check"
        std::function<void()> befehle;      // "Befehle": the info window
    };

    TAssemblerMenus(TMenuLeiste& menus, THandlers handlers, TProtokollAusgabe& ausgabe, TAnsicht& ansicht,
                    THandlerRun run, QWidget* window);

    // Undo and redo are offered while there is something to take back or do again.
    void ShowHistory(bool canUndo, bool canRedo);

private:
    void CreateDateiMenu();
    void CreateBearbeitenMenu();
    void CreateHilfeMenu();
    QAction* Item(TMenu menu, const char* name, const QString& text, const QKeySequence& keys,
                  std::function<void()> handler);
    void ShowAbout();

    TMenuLeiste& menus_;
    THandlers handlers_;
    TProtokollAusgabe& ausgabe_;
    THandlerRun run_;
    QWidget* window_;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
};
