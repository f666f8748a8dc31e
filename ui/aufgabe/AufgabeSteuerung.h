#pragma once

#include "ui/frame/HandlerRun.h"
#include "ui/frame/OnDemand.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QPalette;
class QWidget;
class TAufgabeForm;
class TAufgabenPruefung;
class TFileDialog;
class TMenuLeiste;
class TPrgTable;

// A task for the table's program: the "Aufgabe" menu, opening a task with
// its starting program, checking the program against its cases, and the
// task window beside the main window that shows both.
class TAufgabeSteuerung : public QObject {
    Q_OBJECT
public:
    // vorlageLaden puts a task's starting program into the table; the
    // dialog and the task window belong to the window, and every handler
    // runs through run.
    TAufgabeSteuerung(TAufgabenPruefung& pruefung, const TPrgTable& table,
                      std::function<void(const std::string& path)> vorlageLaden, TMenuLeiste& menus,
                      THandlerRun run, QWidget* window);
    // The task window shows the check: it goes first.
    ~TAufgabeSteuerung() override;

    void AufgabeOeffnenClick();
    void PruefenClick();

    // The task window in the main window's zoom and look.
    void SetZoom(double factor);
    void ShowLook(const QPalette& palette);

private:
    void CreateMenu(TMenuLeiste& menus);

    TAufgabenPruefung& pruefung_;
    const TPrgTable& table_;
    std::function<void(const std::string&)> vorlageLaden_;
    THandlerRun run_;
    TAufgabeForm* aufgabeForm_;
    TOnDemand<TFileDialog> aufgabeDialog_;
    QAction* pruefenAction_ = nullptr;
};
