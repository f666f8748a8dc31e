#pragma once

#include "Tafelleiste.h"
#include "interpreter/Ablauf.h"
#include "ui/frame/HandlerRun.h"

#include <QObject>
#include <QPointer>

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
class TProzessorSteuerung;
class TVorfuehrung;
class TVorhersageLeiste;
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
    void NaechstePhaseClick();
    void AnhaltenClick();
    void HaltepunktClick();
    void HaltepunkteLoeschenClick();
    void VorhersageClick();

    // The marks, the status line, what may be edited and the demonstration's
    // clock, as the run stands.
    void ShowAblauf();
    // After an error that ended the run: its cell scrolled into view.
    void FehlerZeigen();
    // With the processor view open, steps play phase by phase there and F7
    // plays the next phase; closed, nothing changes.
    void SetProzessor(TProzessorSteuerung& prozessor);
    // The menu's items that the board bar shows as its buttons.
    TTafelItems TafelItems() const;

private:
    void CreateMenu();
    void CreateTempoMenu(QMenu* ablauf);
    void CreateStatusZeile();
    void ShowVorhersageLeiste(bool on);
    // The prediction's fields, verdict and menu item, as the mode stands.
    void ShowVorhersage();
    void ConnectEvents();
    void VorfuehrTakt();
    // Before a step by hand: the demonstration stops, an open editor's text
    // is taken, and the step that follows is scrolled to.
    void SchrittVorbereiten();
    // The next command in view and, where the table's height allows, the cell just written too.
    void SchrittZeigen(const TZellMarken& marken);
    void ZelleZeigen(int32_t row);
    TZellMarken Marken() const;
    QString StatusZeile() const;
    // A key that would edit the table while the demonstration plays: the status line says why it does not.
    void TasteInTabelle(int key, Qt::KeyboardModifiers modifiers);
    bool IsProzessorOffen() const;
    void ShowProzessorKeys();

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
    QAction* vorhersageAction_ = nullptr;
    TVorhersageLeiste* vorhersageLeiste_ = nullptr;
    QAction* naechstePhaseAction_ = nullptr;
    QPointer<TProzessorSteuerung> prozessor_; // set once the window has made its parts
    QMenu* tempoMenu_ = nullptr;
    bool schrittZeigen_ = false; // a step was taken: scroll to it
};
