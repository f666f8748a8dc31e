#pragma once

#include "ui/frame/HandlerRun.h"
#include "ui/frame/OnDemand.h"

#include <QObject>

class QAction;
class QPalette;
class QString;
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
    // The task file read and shown, as after choosing it in the dialog.
    void OpenAufgabe(const QString& fileName);
    // The task closes, its window with it; the table stays as it is.
    void AufgabeSchliessenClick();
    void PruefenClick();
    // The task and its results as the workplace holds them.
    void ShowAufgabe();
    // The score of the prediction that the open task asks for.
    void ShowVorhersage();

    // The task window in the main window's zoom and look.
    void SetZoom(double factor);
    void ShowLook(const QPalette& palette);
    // A shown task window goes beside the main window as it now stands.
    void FollowMainWindow();

private:
    void CreateMenu(TMenuLeiste& menus);

    TArbeitsplatz& arbeitsplatz_;
    THandlerRun run_;
    TAufgabeForm* aufgabeForm_;
    TOnDemand<TFileDialog> aufgabeDialog_;
    QAction* pruefenAction_ = nullptr;
    QAction* schliessenAction_ = nullptr;
};
