#pragma once

#include "Tafelleiste.h"
#include "interpreter/Ablauf.h"
#include "ui/frame/HandlerRun.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class TAblaufListView;
class TArbeitsplatz;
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
// line. The workplace runs the machine; this only drives and shows it.
class TAblaufSteuerung : public QObject {
    Q_OBJECT
public:
    // The settings are read where a run starts; every handler runs through run.
    TAblaufSteuerung(TArbeitsplatz& arbeitsplatz, const TAblaufViews& views, std::function<TAblaufSettings()> settings,
                     THandlerRun run);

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

    // The marks, the status line, what may be edited and the demonstration's
    // clock, as the run stands.
    void ShowAblauf();
    // The menu's items that the board bar shows as its buttons.
    TTafelItems TafelItems() const;

private:
    void CreateMenu();
    void CreateTempoMenu(QMenu* ablauf);
    void CreateStatusZeile();
    void ConnectEvents();
    void VorfuehrTakt();
    // Before a step by hand: the demonstration stops, an open editor's text
    // is taken, and the step that follows is scrolled to.
    void SchrittVorbereiten();
    void SchrittZeigen(int32_t befehl);
    TZellMarken Marken() const;

    TArbeitsplatz& arbeitsplatz_;
    TAblaufViews views_;
    std::function<TAblaufSettings()> settings_;
    THandlerRun run_;
    TVorfuehrung* vorfuehrung_;
    QLabel* statusZeile_ = nullptr;
    QAction* einzelschrittAction_ = nullptr;
    QAction* schrittZurueckAction_ = nullptr;
    QAction* vorfuehrenAction_ = nullptr;
    QAction* anhaltenAction_ = nullptr;
    QAction* startenAction_ = nullptr;
    QMenu* tempoMenu_ = nullptr;
    bool schrittZeigen_ = false; // a step was taken: scroll to it
};
