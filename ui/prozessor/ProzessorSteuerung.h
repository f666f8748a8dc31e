#pragma once

#include "ui/frame/HandlerRun.h"
#include "workplace/ProzessorBlick.h"

#include <QObject>

class QWidget;
class TArbeitsplatz;
class TMenuLeiste;
class TProzessorForm;
struct TAblaufSettings;
struct TLookColours;

// The processor view: the item "Prozessor" in "Ansicht", the window beside
// the main window that draws the machine, and the steps played phase by
// phase there while it is open. The view's state is the workplace's
// TProzessorBlick; this plays it and shows it.
class TProzessorSteuerung : public QObject {
    Q_OBJECT
public:
    // The window belongs to the main window; its handlers run through run.
    TProzessorSteuerung(TArbeitsplatz& arbeitsplatz, TMenuLeiste& menus, THandlerRun run, QWidget* window);
    // The window shows the workplace's run: it goes first.
    ~TProzessorSteuerung() override;

    bool IsOffen() const;
    const TProzessorBlick& Blick() const { return blick_; }

    void ProzessorClick();
    void DruckenClick();
    // With the window open, the steps of the stepping run: the next phase,
    // the rest of the step, and one phase of the demonstration (whether it
    // plays on). The first phase starts a run where none goes on.
    void NaechstePhase(const TAblaufSettings& settings);
    void RestOfStep(const TAblaufSettings& settings);
    bool VorfuehrPhase();
    // The phase as the view's state holds it, after whatever changed.
    void ShowPhase();

    // The window in the main window's zoom and look.
    void SetZoom(double factor);
    void ShowLook(const TLookColours& colours);

signals:
    // The window opened or closed: F7 changes its meaning.
    void OffenChanged();
    // The window's button for the next phase, which the stepping run plays.
    void NaechstePhaseClicked();

private:
    // Reads the phases of the next step where they are needed; a read that
    // fails names its error in the phase that failed.
    void LoadPhasen();
    void StartIfNone(const TAblaufSettings& settings);
    void ShowBeside();

    TArbeitsplatz& arbeitsplatz_;
    THandlerRun run_;
    TProzessorBlick blick_;
    TProzessorForm* form_;
};
