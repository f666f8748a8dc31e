#pragma once

#include "ui/frame/HandlerRun.h"
#include "ui/frame/OnDemand.h"

#include <QObject>

class QAction;
class QPalette;
class QWidget;
class TArbeitsplatz;
class TAufgabeForm;
class TFileDialog;
class TMenuLeiste;

// A task for the table's program: the "Aufgabe" menu, opening a task with
// its starting program, checking the program against its cases, and the
// task window beside the main window that shows both.
class TAufgabeSteuerung : public QObject {
    Q_OBJECT
public:
    // The dialog and the task window belong to the window, and every
    // handler runs through run.
    TAufgabeSteuerung(TArbeitsplatz& arbeitsplatz, TMenuLeiste& menus, THandlerRun run, QWidget* window);
    // The task window shows the check: it goes first.
    ~TAufgabeSteuerung() override;

    void AufgabeOeffnenClick();
    void PruefenClick();
    // The task and its results as the workplace holds them.
    void ShowAufgabe();
    // The score of the prediction that the open task asks for.
    void ShowVorhersage();

    // The task window in the main window's zoom and look.
    void SetZoom(double factor);
    void ShowLook(const QPalette& palette);

private:
    void CreateMenu(TMenuLeiste& menus);

    TArbeitsplatz& arbeitsplatz_;
    THandlerRun run_;
    TAufgabeForm* aufgabeForm_;
    TOnDemand<TFileDialog> aufgabeDialog_;
    QAction* pruefenAction_ = nullptr;
};
