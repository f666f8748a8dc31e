#include "AblaufSteuerung.h"

#include "Vorfuehrung.h"
#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "interpreter/Haltepunkte.h"
#include "model/Address.h"
#include "ui/widgets/MenuLeiste.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/text/CellText.h"
#include "ui/text/Speech.h"
#include "ui/widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

TAblaufSteuerung::TAblaufSteuerung(TAblauf& ablauf, THaltepunkte& haltepunkte, const TAblaufProtokoll& protokoll,
                                   const TAblaufViews& views, std::function<TAblaufSettings()> settings,
                                   THandlerRun run)
    : QObject(&views.window), ablauf_(ablauf), haltepunkte_(haltepunkte), protokoll_(protokoll), views_(views),
      settings_(std::move(settings)), run_(std::move(run)), vorfuehrung_(new TVorfuehrung(views.window, this))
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
    views_.menus.AddItem(TMenu::Ablauf, "StartenAction", QStringLiteral("Starten"), QKeySequence(Qt::Key_F9), [this] {
        // As a press of the button: a spin field being edited gives up the
        // focus first, so the run reads its value clamped.
        if (qobject_cast<TSpinEdit*>(views_.window.focusWidget()))
            views_.ablaufButton.setFocus(Qt::OtherFocusReason);
        run_([this] { StartenClick(); });
    });
    item("EinzelschrittAction", QStringLiteral("Einzelschritt"), QKeySequence(Qt::Key_F8),
         &TAblaufSteuerung::EinzelschrittClick);
    item("SchrittZurueckAction", QStringLiteral("Schritt zurück"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
         &TAblaufSteuerung::SchrittZurueckClick);
    item("VorfuehrenAction", QStringLiteral("Vorführen"), QKeySequence(Qt::Key_F7), &TAblaufSteuerung::VorfuehrenClick);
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
    connect(&views_.grid, &TPrgStringGrid::LabelDoubleClick, this, [this](int row) {
        run_([this, row] { haltepunkte_.Toggle(AddressOfRow(row)); });
    });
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

bool TAblaufSteuerung::Spielt() const
{
    return vorfuehrung_->Spielt();
}

void TAblaufSteuerung::HandlerFailed(const std::string& message)
{
    if (ablauf_.State() == TAblaufState::Fehler)
        laufFehler_ = message;
}

TZellMarken TAblaufSteuerung::Marken() const
{
    TZellMarken marken;
    if (ablauf_.IsRunning()) {
        marken.befehl = std::max(RowOfAddress(ablauf_.BZ()), -1);
        marken.geschrieben = ablauf_.WrittenRow();
    }
    const int chosen = views_.protokoll.currentIndex().row();
    if (chosen > 0 && chosen < int(protokoll_.Rows().size()))
        if (auto address = TryTextToWord(protokoll_.Rows()[chosen][TAblaufColumn::BZ].View()))
            marken.gewaehlt = std::max(RowOfAddress(*address), -1);
    return marken;
}

void TAblaufSteuerung::ShowAblauf()
{
    const TZellMarken marken = Marken();
    views_.tableModel.SetMarken(marken);
    views_.tableModel.SetEditierbar(!vorfuehrung_->Spielt());
    if (vorfuehrung_->Spielt())
        views_.grid.CommitEditor();
    anhaltenAction_->setEnabled(vorfuehrung_->Spielt());
    const bool fehler = ablauf_.State() == TAblaufState::Fehler;
    statusZeile_->setText(ToQString(fehler ? ErrorBoxText(laufFehler_) : AblaufStatus(ablauf_)));
    if (std::exchange(schrittZeigen_, false)) {
        if (marken.befehl >= 0)
            views_.grid.scrollTo(views_.tableModel.ContentCell(marken.befehl));
        views_.protokoll.scrollToBottom();
    }
}

void TAblaufSteuerung::SchrittVorbereiten()
{
    vorfuehrung_->Anhalten();
    views_.grid.CommitEditor();
    schrittZeigen_ = true;
}

void TAblaufSteuerung::Ablaufen()
{
    vorfuehrung_->Anhalten();
    // The run empties the protocol, which then shows its rows from the first.
    views_.protokoll.scrollToTop();
    ablauf_.Start(settings_());
    ablauf_.RunToHaltepunkt(haltepunkte_, false);
    schrittZeigen_ = ablauf_.IsRunning();
    // An error stops before this: the error box announces itself.
    if (!ablauf_.IsRunning())
        Announce(views_.protokoll, QStringLiteral("Ablauf beendet: ")
                                       + ProtokollRowSpeech(protokoll_, int(protokoll_.Rows().size()) - 1));
}

void TAblaufSteuerung::StartenClick()
{
    if (!ablauf_.IsRunning())
        return Ablaufen();
    // On from where the stepping run stands, to the next breakpoint or the end.
    SchrittVorbereiten();
    ablauf_.RereadBefehl();
    ablauf_.RunToHaltepunkt(haltepunkte_, true);
}

void TAblaufSteuerung::EinzelschrittClick()
{
    SchrittVorbereiten();
    if (!ablauf_.IsRunning())
        return ablauf_.Start(settings_());
    ablauf_.RereadBefehl();
    ablauf_.Step();
}

void TAblaufSteuerung::SchrittZurueckClick()
{
    SchrittVorbereiten();
    ablauf_.StepBack();
}

void TAblaufSteuerung::ZurueckBisHierClick()
{
    const int chosen = views_.protokoll.currentIndex().row();
    if (chosen < 0)
        return;
    vorfuehrung_->Anhalten();
    schrittZeigen_ = true;
    while (ablauf_.Schritte() > chosen && ablauf_.StepBack()) {
    }
}

void TAblaufSteuerung::VorfuehrenClick()
{
    if (vorfuehrung_->Spielt())
        return;
    views_.grid.CommitEditor();
    const bool weiter = ablauf_.IsRunning();
    if (!weiter)
        ablauf_.Start(settings_());
    vorfuehrung_->Abspielen(weiter);
}

void TAblaufSteuerung::VorfuehrTakt()
{
    // A failing step ends the demonstration before its error box opens.
    vorfuehrung_->Anhalten();
    schrittZeigen_ = true;
    ablauf_.RereadBefehl();
    if (!ablauf_.IsRunning() || (!vorfuehrung_->FreierTakt() && ablauf_.PauseAtHaltepunkt(haltepunkte_)))
        return;
    ablauf_.Step();
    if (ablauf_.IsRunning())
        vorfuehrung_->Abspielen(false);
}

void TAblaufSteuerung::AnhaltenClick()
{
    vorfuehrung_->Anhalten();
}

void TAblaufSteuerung::HaltepunktClick()
{
    haltepunkte_.Toggle(AddressOfRow(views_.tableModel.Table().CurrentRow()));
}

void TAblaufSteuerung::HaltepunkteLoeschenClick()
{
    haltepunkte_.Clear();
}
