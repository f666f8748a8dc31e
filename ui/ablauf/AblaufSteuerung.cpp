#include "AblaufSteuerung.h"

#include "Vorfuehrung.h"
#include "VorhersageLeiste.h"
#include "ui/widgets/MenuLeiste.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/prozessor/ProzessorSteuerung.h"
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

namespace {

// How the status line shows a blank at either end of the quoted cell text
// of an error, which would not show otherwise: "'5 '" reads as "'5'".
constexpr QChar kSichtbaresLeerzeichen(0x2423);

QString MitSichtbarenRandLeerzeichen(QString status)
{
    const qsizetype open = status.indexOf(u'\'');
    const qsizetype close = status.lastIndexOf(u'\'');
    if (open < 0 || close <= open)
        return status;
    for (qsizetype i = open + 1; i < close && status[i] == u' '; ++i)
        status[i] = kSichtbaresLeerzeichen;
    for (qsizetype i = close - 1; i > open && status[i] == u' '; --i)
        status[i] = kSichtbaresLeerzeichen;
    return status;
}

// The keys that type, open the editor, clear or paste into a cell.
bool EditiertZelle(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (ctrl || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return ctrl && key == Qt::Key_V;
    return (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_F2 || key == Qt::Key_Delete || key == Qt::Key_Backspace;
}

// Why a key does nothing while a demonstration plays, for a few seconds.
const QString kVorfuehrungHinweis =
    QStringLiteral("Während der Vorführung lässt sich die Tabelle nicht ändern – Esc hält sie an");
constexpr int kHinweisDauer = 5000; // ms

} // namespace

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
    // Checked, every single step waits for a guess of it.
    vorhersageAction_ = item("VorhersageAction", QStringLiteral("Vorhersage"), {}, &TAblaufSteuerung::VorhersageClick);
    vorhersageAction_->setCheckable(true);
    vorfuehrenAction_ = item("VorfuehrenAction", QStringLiteral("Vorführen"), QKeySequence(Qt::Key_F7),
                             &TAblaufSteuerung::VorfuehrenClick);
    // Only while the processor view is open, and then with F7.
    naechstePhaseAction_ =
        item("NaechstePhaseAction", QStringLiteral("Nächste Phase"), {}, &TAblaufSteuerung::NaechstePhaseClick);
    naechstePhaseAction_->setVisible(false);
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
    vorhersageLeiste_ = new TVorhersageLeiste(statusBar);
    vorhersageLeiste_->hide(); // and out of the status line, which keeps its height, until the mode is on
    // Enter in a field checks the guess and takes the step, as F8 does.
    connect(vorhersageLeiste_, &TVorhersageLeiste::Abgegeben, this, [this] { run_([this] { EinzelschrittClick(); }); });
}

void TAblaufSteuerung::ShowVorhersageLeiste(bool on)
{
    if (on == vorhersageLeiste_->isVisibleTo(&views_.window))
        return;
    QStatusBar* statusBar = views_.window.statusBar();
    if (!on)
        return statusBar->removeWidget(vorhersageLeiste_);
    statusBar->addPermanentWidget(vorhersageLeiste_);
    vorhersageLeiste_->show();
}

void TAblaufSteuerung::ConnectEvents()
{
    connect(vorfuehrung_, &TVorfuehrung::Takt, this, [this] { run_([this] { VorfuehrTakt(); }); });
    connect(vorfuehrung_, &TVorfuehrung::Blockiert, this, [this] { run_([this] { AnhaltenClick(); }); });
    connect(&views_.grid, &TPrgStringGrid::KeyDown, this, &TAblaufSteuerung::TasteInTabelle);
    connect(&views_.grid, &TPrgStringGrid::LabelDoubleClick, this,
            [this](int row) { run_([this, row] { arbeitsplatz_.ToggleHaltepunkt(row); }); });
    // Choosing a step in the protocol marks the command it executed.
    connect(&views_.protokoll, &TAblaufListView::CurrentRowChanged, this, [this] {
        ShowAblauf();
        ZelleZeigen(Marken().gewaehlt);
    });
    QAction* zurueckBisHier = views_.protokoll.KontextMenu()->addAction(QStringLiteral("Zurück bis hier"));
    zurueckBisHier->setObjectName(QStringLiteral("ZurueckBisHierAction"));
    connect(zurueckBisHier, &QAction::triggered, this, [this] { run_([this] { ZurueckBisHierClick(); }); });
}

TZellMarken TAblaufSteuerung::Marken() const
{
    return {.befehl = arbeitsplatz_.NextBefehlRow(),
            .geschrieben = arbeitsplatz_.WrittenRow(),
            .gewaehlt = arbeitsplatz_.BefehlRowOfStep(views_.protokoll.currentIndex().row()),
            .fehler = arbeitsplatz_.FehlerRow()};
}

QString TAblaufSteuerung::StatusZeile() const
{
    const QString status = ToQString(arbeitsplatz_.StatusText(TStatusForm::Fenster));
    return arbeitsplatz_.Ablauf().State() == TAblaufState::Fehler ? MitSichtbarenRandLeerzeichen(status) : status;
}

void TAblaufSteuerung::TasteInTabelle(int key, Qt::KeyboardModifiers modifiers)
{
    if (arbeitsplatz_.IsVorfuehrungPlaying() && EditiertZelle(key, modifiers))
        views_.window.statusBar()->showMessage(kVorfuehrungHinweis, kHinweisDauer);
}

void TAblaufSteuerung::ShowAblauf()
{
    const TZellMarken marken = Marken();
    const bool spielt = arbeitsplatz_.IsVorfuehrungPlaying();
    views_.tableModel.SetMarken(marken);
    views_.tableModel.SetEditierbar(!spielt);
    if (spielt) {
        views_.grid.CommitEditor();
    } else {
        vorfuehrung_->Anhalten();
        // Stopped, the table takes keys again: the hint would now mislead.
        if (views_.window.statusBar()->currentMessage() == kVorfuehrungHinweis)
            views_.window.statusBar()->clearMessage();
    }
    anhaltenAction_->setEnabled(spielt);
    // With a stepping run open, F9 goes on from where it stands; a button
    // for it says what the window's button says.
    const bool offen = arbeitsplatz_.Ablauf().IsRunning();
    startenAction_->setText(offen ? QStringLiteral("Fortsetzen") : QStringLiteral("Starten"));
    startenAction_->setIconText(offen ? QStringLiteral("Fortsetzen") : QStringLiteral("Ablauf starten"));
    statusZeile_->setText(StatusZeile());
    ShowVorhersage();
    if (std::exchange(schrittZeigen_, false))
        SchrittZeigen(marken);
    if (prozessor_)
        prozessor_->ShowPhase();
}

TTafelItems TAblaufSteuerung::TafelItems() const
{
    return {*einzelschrittAction_, *schrittZurueckAction_, *vorfuehrenAction_, *anhaltenAction_,
            *tempoMenu_,           *startenAction_};
}

void TAblaufSteuerung::ShowVorhersage()
{
    const TVorhersageModus& modus = arbeitsplatz_.Vorhersage();
    const TAblauf& ablauf = arbeitsplatz_.Ablauf();
    vorhersageAction_->setChecked(modus.IsOn());
    ShowVorhersageLeiste(modus.IsOn());
    const bool fragt = arbeitsplatz_.IsVorhersageAsked();
    vorhersageLeiste_->Ask(fragt ? ablauf.Schritte() + 1 : 0, fragt && WritesZelle(ablauf));
    vorhersageLeiste_->ShowErgebnis(modus, ablauf.Schritte());
}

void TAblaufSteuerung::FehlerZeigen()
{
    ZelleZeigen(arbeitsplatz_.FehlerRow());
}

void TAblaufSteuerung::ZelleZeigen(int32_t row)
{
    // The header row, when fixed, is always in view.
    if (const QModelIndex cell = views_.tableModel.ContentCell(row); row >= 0 && cell.isValid())
        views_.grid.scrollTo(cell);
}

void TAblaufSteuerung::SchrittZeigen(const TZellMarken& marken)
{
    // The written cell first: scrolled to after it, the command stays in
    // view either way, and the written cell too when both fit.
    ZelleZeigen(marken.geschrieben);
    ZelleZeigen(marken.befehl);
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
        return SchrittZeigen(Marken());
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
    if (!arbeitsplatz_.IsVorhersageAsked()) {
        SchrittVorbereiten();
        if (IsProzessorOffen())
            return prozessor_->RestOfStep(settings_());
        return arbeitsplatz_.SingleStep(settings_());
    }
    // A guess that is not complete takes no step: its field says what is missing.
    const std::optional<TVorhersage> vorhersage = vorhersageLeiste_->Read();
    if (!vorhersage)
        return;
    SchrittVorbereiten();
    arbeitsplatz_.StepWithVorhersage(settings_(), *vorhersage);
    const TVorhersageModus& modus = arbeitsplatz_.Vorhersage();
    // A run that ended without the step scored no guess; the status line tells why.
    if (!modus.Letztes() || modus.Letztes()->Schritt != arbeitsplatz_.Ablauf().Schritte())
        return;
    Announce(*vorhersageLeiste_->ErgebnisLabel,
             ToQString(ErgebnisText(*modus.Letztes())) + QStringLiteral(" · ") + ToQString(modus.Punktestand()));
}

void TAblaufSteuerung::NaechstePhaseClick()
{
    if (!IsProzessorOffen())
        return;
    SchrittVorbereiten();
    prozessor_->NaechstePhase(settings_());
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
    const bool weiter = IsProzessorOffen() ? prozessor_->VorfuehrPhase() : arbeitsplatz_.StepVorfuehrung();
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

void TAblaufSteuerung::VorhersageClick()
{
    arbeitsplatz_.SwitchVorhersage(vorhersageAction_->isChecked());
}

void TAblaufSteuerung::SetProzessor(TProzessorSteuerung& prozessor)
{
    prozessor_ = &prozessor;
    connect(prozessor_, &TProzessorSteuerung::OffenChanged, this, [this] { ShowProzessorKeys(); });
    connect(prozessor_, &TProzessorSteuerung::NaechstePhaseClicked, this,
            [this] { run_([this] { NaechstePhaseClick(); }); });
}

bool TAblaufSteuerung::IsProzessorOffen() const
{
    return prozessor_ && prozessor_->IsOffen();
}

void TAblaufSteuerung::ShowProzessorKeys()
{
    const bool offen = IsProzessorOffen();
    vorfuehrenAction_->setShortcut(offen ? QKeySequence() : QKeySequence(Qt::Key_F7));
    naechstePhaseAction_->setShortcut(offen ? QKeySequence(Qt::Key_F7) : QKeySequence());
    naechstePhaseAction_->setVisible(offen);
}
