#include "AblaufSteuerung.h"

#include "Vorfuehrung.h"
#include "ui/widgets/MenuLeiste.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/text/CellText.h"
#include "ui/text/Speech.h"
#include "ui/widgets/SpinEdit.h"
#include "workplace/Arbeitsplatz.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

TAblaufSteuerung::TAblaufSteuerung(TArbeitsplatz& arbeitsplatz, const TAblaufViews& views,
                                   std::function<TAblaufSettings()> settings, THandlerRun run)
    : QObject(&views.window),
      arbeitsplatz_(arbeitsplatz),
      views_(views),
      settings_(std::move(settings)),
      run_(std::move(run)),
      vorfuehrung_(new TVorfuehrung(views.window, this))
{
    CreateMenu();
    CreateStatusZeile();
    ConnectEvents();
}

void TAblaufSteuerung::CreateMenu()
{
    // Each item's handler runs as a button's does.
    const auto item = [this](const char* name, const QString& text, const QKeySequence& keys,
                             void (TAblaufSteuerung::*handler)()) {
        return views_.menus.AddItem(TMenu::Ablauf, name, text, keys,
                                    [this, handler] { run_([=, this] { (this->*handler)(); }); });
    };
    const auto starten = [this] {
        // As a press of the button: a spin field being edited gives up the
        // focus first, so the run reads its value clamped.
        if (qobject_cast<TSpinEdit*>(views_.window.focusWidget()))
            views_.ablaufButton.setFocus(Qt::OtherFocusReason);
        run_([this] { StartenClick(); });
    };
    startenAction_ = views_.menus.AddItem(TMenu::Ablauf, "StartenAction", QStringLiteral("Starten"),
                                          QKeySequence(Qt::Key_F9), starten);
    einzelschrittAction_ = item("EinzelschrittAction", QStringLiteral("Einzelschritt"), QKeySequence(Qt::Key_F8),
                                &TAblaufSteuerung::EinzelschrittClick);
    schrittZurueckAction_ = item("SchrittZurueckAction", QStringLiteral("Schritt zurück"),
                                 QKeySequence(Qt::SHIFT | Qt::Key_F8), &TAblaufSteuerung::SchrittZurueckClick);
    vorfuehrenAction_ = item("VorfuehrenAction", QStringLiteral("Vorführen"), QKeySequence(Qt::Key_F7),
                             &TAblaufSteuerung::VorfuehrenClick);
    anhaltenAction_ = item("AnhaltenAction", QStringLiteral("Anhalten"), QKeySequence(Qt::Key_Escape),
                           &TAblaufSteuerung::AnhaltenClick);
    CreateTempoMenu(views_.menus.Menu(TMenu::Ablauf));
    views_.menus.Menu(TMenu::Ablauf)->addSeparator();
    item("HaltepunktAction", QStringLiteral("Haltepunkt an/aus"), QKeySequence(Qt::Key_F5),
         &TAblaufSteuerung::HaltepunktClick);
    item("HaltepunkteLoeschenAction", QStringLiteral("Alle Haltepunkte löschen"), {},
         &TAblaufSteuerung::HaltepunkteLoeschenClick);
}

void TAblaufSteuerung::CreateTempoMenu(QMenu* ablauf)
{
    QMenu* tempo = ablauf->addMenu(QStringLiteral("Tempo"));
    tempo->setObjectName(QStringLiteral("TempoMenu"));
    tempoMenu_ = tempo;
    auto* group = new QActionGroup(tempo);
    for (int schritte : TVorfuehrung::kTempi) {
        QAction* action = tempo->addAction(schritte == 1 ? QStringLiteral("1 Schritt je Sekunde")
                                                         : QStringLiteral("%1 Schritte je Sekunde").arg(schritte));
        action->setObjectName(QStringLiteral("Tempo%1Action").arg(schritte));
        action->setCheckable(true);
        action->setChecked(schritte == vorfuehrung_->Tempo());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, schritte] { vorfuehrung_->SetTempo(schritte); });
    }
}

void TAblaufSteuerung::CreateStatusZeile()
{
    QStatusBar* statusBar = views_.window.statusBar();
    statusBar->setObjectName(QStringLiteral("StatusLeiste"));
    statusBar->setSizeGripEnabled(false);
    statusZeile_ = new QLabel(statusBar);
    statusZeile_->setObjectName(QStringLiteral("StatusZeile"));
    statusBar->addWidget(statusZeile_, 1);
}

void TAblaufSteuerung::ConnectEvents()
{
    connect(vorfuehrung_, &TVorfuehrung::Takt, this, [this] { run_([this] { VorfuehrTakt(); }); });
    connect(vorfuehrung_, &TVorfuehrung::Blockiert, this, [this] { run_([this] { AnhaltenClick(); }); });
    connect(&views_.grid, &TPrgStringGrid::LabelDoubleClick, this,
            [this](int row) { run_([this, row] { arbeitsplatz_.ToggleHaltepunkt(row); }); });
    // Choosing a step in the protocol marks the command it executed.
    connect(&views_.protokoll, &TAblaufListView::CurrentRowChanged, this, [this] {
        ShowAblauf();
        if (Marken().gewaehlt >= 0)
            views_.grid.scrollTo(views_.tableModel.ContentCell(Marken().gewaehlt));
    });
    QAction* zurueckBisHier = views_.protokoll.KontextMenu()->addAction(QStringLiteral("Zurück bis hier"));
    zurueckBisHier->setObjectName(QStringLiteral("ZurueckBisHierAction"));
    connect(zurueckBisHier, &QAction::triggered, this, [this] { run_([this] { ZurueckBisHierClick(); }); });
}

TZellMarken TAblaufSteuerung::Marken() const
{
    return {.befehl = arbeitsplatz_.NextBefehlRow(),
            .geschrieben = arbeitsplatz_.WrittenRow(),
            .gewaehlt = arbeitsplatz_.BefehlRowOfStep(views_.protokoll.currentIndex().row())};
}

void TAblaufSteuerung::ShowAblauf()
{
    const TZellMarken marken = Marken();
    const bool spielt = arbeitsplatz_.IsVorfuehrungPlaying();
    views_.tableModel.SetMarken(marken);
    views_.tableModel.SetEditierbar(!spielt);
    if (spielt)
        views_.grid.CommitEditor();
    else
        vorfuehrung_->Anhalten();
    anhaltenAction_->setEnabled(spielt);
    // With a stepping run open, F9 goes on from where it stands; a button
    // for it says what the window's button says.
    const bool offen = arbeitsplatz_.Ablauf().IsRunning();
    startenAction_->setText(offen ? QStringLiteral("Fortsetzen") : QStringLiteral("Starten"));
    startenAction_->setIconText(offen ? QStringLiteral("Fortsetzen") : QStringLiteral("Ablauf starten"));
    statusZeile_->setText(ToQString(arbeitsplatz_.StatusText(TStatusForm::Fenster)));
    if (std::exchange(schrittZeigen_, false))
        SchrittZeigen(marken.befehl);
}

TTafelItems TAblaufSteuerung::TafelItems() const
{
    return {*einzelschrittAction_, *schrittZurueckAction_, *vorfuehrenAction_, *anhaltenAction_,
            *tempoMenu_,           *startenAction_};
}

void TAblaufSteuerung::SchrittZeigen(int32_t befehl)
{
    if (befehl >= 0)
        views_.grid.scrollTo(views_.tableModel.ContentCell(befehl));
    views_.protokoll.scrollToBottom();
}

void TAblaufSteuerung::SchrittVorbereiten()
{
    // Stopped first: a demonstration takes no edits.
    arbeitsplatz_.StopVorfuehrung();
    views_.grid.CommitEditor();
    schrittZeigen_ = true;
}

void TAblaufSteuerung::Ablaufen()
{
    // The run empties the protocol, which then shows its rows from the first.
    views_.protokoll.scrollToTop();
    arbeitsplatz_.Run(settings_());
    // An error stops before this: the error box announces itself.
    if (arbeitsplatz_.Ablauf().IsRunning())
        return SchrittZeigen(arbeitsplatz_.NextBefehlRow());
    const TAblaufProtokoll& protokoll = arbeitsplatz_.Protokoll();
    Announce(views_.protokoll,
             QStringLiteral("Ablauf beendet: ") + ProtokollRowSpeech(protokoll, int(protokoll.Rows().size()) - 1));
}

void TAblaufSteuerung::StartenClick()
{
    if (!arbeitsplatz_.Ablauf().IsRunning())
        return Ablaufen();
    // On from where the stepping run stands, to the next breakpoint or the end.
    SchrittVorbereiten();
    arbeitsplatz_.Continue(settings_());
}

void TAblaufSteuerung::EinzelschrittClick()
{
    SchrittVorbereiten();
    arbeitsplatz_.SingleStep(settings_());
}

void TAblaufSteuerung::SchrittZurueckClick()
{
    SchrittVorbereiten();
    arbeitsplatz_.StepBack();
}

void TAblaufSteuerung::ZurueckBisHierClick()
{
    const int chosen = views_.protokoll.currentIndex().row();
    if (chosen < 0)
        return;
    schrittZeigen_ = true;
    arbeitsplatz_.StepBackTo(chosen);
}

void TAblaufSteuerung::VorfuehrenClick()
{
    if (arbeitsplatz_.IsVorfuehrungPlaying())
        return;
    views_.grid.CommitEditor();
    arbeitsplatz_.StartVorfuehrung(settings_());
    vorfuehrung_->Abspielen();
}

void TAblaufSteuerung::VorfuehrTakt()
{
    schrittZeigen_ = true;
    // A failing step ends the demonstration before its error box opens.
    const bool weiter = arbeitsplatz_.StepVorfuehrung();
    schrittZeigen_ = false; // shown, unless nothing played
    if (weiter)
        vorfuehrung_->Abspielen();
}

void TAblaufSteuerung::AnhaltenClick()
{
    arbeitsplatz_.StopVorfuehrung();
}

void TAblaufSteuerung::HaltepunktClick()
{
    arbeitsplatz_.ToggleHaltepunkt(arbeitsplatz_.Table().CurrentRow());
}

void TAblaufSteuerung::HaltepunkteLoeschenClick()
{
    arbeitsplatz_.ClearHaltepunkte();
}
