#pragma once

#include "interpreter/Ablauf.h"
#include "ui/frame/HandlerRun.h"

#include <QObject>

#include <functional>
#include <string>

class QAbstractButton;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class TAblaufListView;
class THaltepunkte;
class TMenuLeiste;
class TPrgStringGrid;
class TPrgTableModel;
class TVorfuehrung;
struct TZellMarken;

// The parts of the window in which a stepping run shows.
struct TAblaufViews {
    QMainWindow& window; // its status line and its focus
    TMenuLeiste& menus;
    TPrgStringGrid& grid;
    TPrgTableModel& tableModel;
    TAblaufListView& protokoll;
    // A run started from the menu takes the focus here first, as a press of the button does.
    QAbstractButton& ablaufButton;
};

// The run step by step: the "Ablauf" menu, single steps and steps back,
// the protocol as a timeline, breakpoints, the demonstration and the status
// line. The machine itself is TAblauf; this only drives and shows it.
class TAblaufSteuerung : public QObject {
    Q_OBJECT
public:
    // The settings are read where a run starts; every handler runs through run.
    TAblaufSteuerung(TAblauf& ablauf, THaltepunkte& haltepunkte, const TAblaufProtokoll& protokoll,
                     const TAblaufViews& views, std::function<TAblaufSettings()> settings, THandlerRun run);

    // The run of "Ablauf starten": from the start to the end or a breakpoint.
    void Ablaufen();
    void StartenClick();
    void EinzelschrittClick();
    void SchrittZurueckClick();
    void ZurueckBisHierClick();
    void VorfuehrenClick();
    void AnhaltenClick();
    void HaltepunktClick();
    void HaltepunkteLoeschenClick();

    // A demonstration plays; meanwhile the table takes no edits.
    bool Spielt() const;
    // An error stopped a handler: the status line names it if it ended the run.
    void HandlerFailed(const std::string& message);
    // The marks, the status line and what may be edited, as the run stands.
    void ShowAblauf();

private:
    void CreateMenu();
    void CreateTempoMenu(QMenu* ablauf);
    void CreateStatusZeile();
    void ConnectEvents();
    void VorfuehrTakt();
    // Before a step by hand: the demonstration stops, an open editor's text
    // is taken, and the step that follows is scrolled to.
    void SchrittVorbereiten();
    TZellMarken Marken() const;

    TAblauf& ablauf_;
    THaltepunkte& haltepunkte_;
    const TAblaufProtokoll& protokoll_;
    TAblaufViews views_;
    std::function<TAblaufSettings()> settings_;
    THandlerRun run_;
    TVorfuehrung* vorfuehrung_;
    QLabel* statusZeile_ = nullptr;
    QAction* anhaltenAction_ = nullptr;
    std::string laufFehler_;     // the error that ended the run, for the status line
    bool schrittZeigen_ = false; // a step was taken: scroll to it
};
