// The main window's run step by step: the "Ablauf" menu, single steps and
// steps back, the protocol as a timeline, breakpoints, the demonstration
// and the status line. The machine itself is TAblauf; this only drives and
// shows it.
#include "AssemblerUnit.h"

#include "AblaufListView.h"
#include "CellText.h"
#include "MenuLeiste.h"
#include "PrgStringGrid.h"
#include "PrgTableModel.h"
#include "SpinEdit.h"
#include "Vorfuehrung.h"
#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "model/Address.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

// Needs menus_ and vorfuehrung_ to exist already, as the tempo menu reads the current tempo.
void TAssemblerForm::CreateAblaufMenu()
{
    const auto item = [this](const char* name, const QString& text, const QKeySequence& keys,
                             void (TAssemblerForm::*handler)(QObject*)) {
        return AddMenuItem(TMenu::Ablauf, name, text, keys, handler);
    };
    // Added without the helper above, because the focus has to move before the handler runs.
    menus_->AddItem(TMenu::Ablauf, "StartenAction", QStringLiteral("Starten"), QKeySequence(Qt::Key_F9), [this] {
        // As a press of the button: a spin field being edited gives up the
        // focus first, so the run reads its value clamped.
        if (qobject_cast<TSpinEdit*>(focusWidget()))
            AblaufButton->setFocus(Qt::OtherFocusReason);
        Ausfuehren([this] { StartenClick(this); });
    });
    item("EinzelschrittAction", QStringLiteral("Einzelschritt"), QKeySequence(Qt::Key_F8),
         &TAssemblerForm::EinzelschrittClick);
    item("SchrittZurueckAction", QStringLiteral("Schritt zurück"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
         &TAssemblerForm::SchrittZurueckClick);
    item("VorfuehrenAction", QStringLiteral("Vorführen"), QKeySequence(Qt::Key_F7), &TAssemblerForm::VorfuehrenClick);
    // Kept in a member because ShowAblauf enables it only while the demonstration plays.
    anhaltenAction_ = item("AnhaltenAction", QStringLiteral("Anhalten"), QKeySequence(Qt::Key_Escape),
                           &TAssemblerForm::AnhaltenClick);
    CreateTempoMenu(menus_->Menu(TMenu::Ablauf));
    menus_->Menu(TMenu::Ablauf)->addSeparator();
    item("HaltepunktAction", QStringLiteral("Haltepunkt an/aus"), QKeySequence(Qt::Key_F5),
         &TAssemblerForm::HaltepunktClick);
    item("HaltepunkteLoeschenAction", QStringLiteral("Alle Haltepunkte löschen"), {},
         &TAssemblerForm::HaltepunkteLoeschenClick);
    menus_->Menu(TMenu::Ablauf)->addSeparator();
    item("PrgCheckAction", QStringLiteral("Prg-Check"), QKeySequence(Qt::CTRL | Qt::Key_K),
         &TAssemblerForm::CheckButtonClick);
}

void TAssemblerForm::CreateTempoMenu(QMenu* ablauf)
{
    QMenu* tempo = ablauf->addMenu(QStringLiteral("Tempo"));
    tempo->setObjectName(QStringLiteral("TempoMenu"));
    // An action group is exclusive by default, so choosing one tempo unchecks the one before.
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

void TAssemblerForm::CreateStatusZeile()
{
    statusBar()->setObjectName(QStringLiteral("StatusLeiste"));
    statusBar()->setSizeGripEnabled(false);
    statusZeile_ = new QLabel(statusBar());
    statusZeile_->setObjectName(QStringLiteral("StatusZeile"));
    statusBar()->addWidget(statusZeile_, 1);
}

void TAssemblerForm::ConnectAblaufEvents()
{
    // Each tick passes through Ausfuehren like a click, so a step that throws reaches the error
    // box and the views are synced after every tick.
    connect(vorfuehrung_, &TVorfuehrung::Takt, this, [this] { Ausfuehren([this] { VorfuehrTakt(); }); });
    connect(PrgStringGrid, &TPrgStringGrid::LabelDoubleClick, this, [this](int row) {
        Ausfuehren([this, row] { haltepunkte_.Toggle(AddressOfRow(row)); });
    });
    // Choosing a step in the protocol marks the command it executed.
    connect(AblaufListView, &TAblaufListView::CurrentRowChanged, this, [this] {
        // A mere change of selection runs no handler and so no SyncModels; the marks are refreshed
        // here instead.
        ShowAblauf();
        if (Marken().gewaehlt >= 0)
            PrgStringGrid->scrollTo(prgTableModel_->ContentCell(Marken().gewaehlt));
    });
    QAction* zurueckBisHier = AblaufListView->KontextMenu()->addAction(QStringLiteral("Zurück bis hier"));
    zurueckBisHier->setObjectName(QStringLiteral("ZurueckBisHierAction"));
    connect(zurueckBisHier, &QAction::triggered, this,
            [this] { Ausfuehren([this] { ZurueckBisHierClick(AblaufListView); }); });
}

// Works the marks out afresh from the run and the chosen protocol row and stores nothing. A
// negative row means that there is nothing to mark.
TZellMarken TAssemblerForm::Marken() const
{
    TZellMarken marken;
    if (ablauf_.IsRunning()) {
        // Any result below -1 becomes -1, so no other negative value reaches the table model.
        marken.befehl = std::max(RowOfAddress(ablauf_.BZ()), -1);
        marken.geschrieben = ablauf_.WrittenRow();
    }
    const int chosen = AblaufListView->currentIndex().row();
    // Row 0 never marks a command, and no selection gives -1. With five protocol rows, rows 1 to 4
    // can mark one, provided their BZ text reads as a number.
    if (chosen > 0 && chosen < int(ablaufProtokoll_.Rows().size()))
        if (auto address = TryTextToWord(ablaufProtokoll_.Rows()[chosen][TAblaufColumn::BZ].View()))
            marken.gewaehlt = std::max(RowOfAddress(*address), -1);
    return marken;
}

// Brings marks, editability, the Anhalten item and the status line into step with the run.
// SyncModels calls it after each handler, whether that handler failed or not.
void TAssemblerForm::ShowAblauf()
{
    const TZellMarken marken = Marken();
    prgTableModel_->SetMarken(marken);
    prgTableModel_->SetEditierbar(!vorfuehrung_->Spielt());
    // Typing that is still open when playing begins is taken over, since the table accepts no
    // edits from then on.
    if (vorfuehrung_->Spielt())
        PrgStringGrid->CommitEditor();
    anhaltenAction_->setEnabled(vorfuehrung_->Spielt());
    const bool fehler = ablauf_.State() == TAblaufState::Fehler;
    // Ausfuehren stores laufFehler_ before it syncs, so the text of the current failure is already
    // there.
    statusZeile_->setText(ToQString(fehler ? ErrorBoxText(laufFehler_) : AblaufStatus(ablauf_)));
    // Reads the flag and clears it in one go: the views scroll once per step, and a later call,
    // such as after choosing a protocol row, leaves them where the user put them.
    if (std::exchange(schrittZeigen_, false)) {
        if (marken.befehl >= 0)
            PrgStringGrid->scrollTo(prgTableModel_->ContentCell(marken.befehl));
        AblaufListView->scrollToBottom();
    }
}

// Comes before the machine moves, so that a cell still being edited is in the table when
// RereadBefehl or Start reads it.
void TAssemblerForm::SchrittVorbereiten()
{
    vorfuehrung_->Anhalten();
    PrgStringGrid->CommitEditor();
    schrittZeigen_ = true;
}

void TAssemblerForm::StartenClick(QObject* Sender)
{
    if (!ablauf_.IsRunning())
        return AblaufButtonClick(Sender);
    // On from where the stepping run stands, to the next breakpoint or the end.
    SchrittVorbereiten();
    ablauf_.RereadBefehl();
    ablauf_.RunToHaltepunkt(haltepunkte_, true);
}

void TAssemblerForm::EinzelschrittClick(QObject*)
{
    SchrittVorbereiten();
    // The first press only starts the run and returns; Step is first called by the next press.
    if (!ablauf_.IsRunning())
        return ablauf_.Start(AblaufSettings());
    // The table may have been edited since the last step, so the command is read again before it
    // is executed.
    ablauf_.RereadBefehl();
    ablauf_.Step();
}

void TAssemblerForm::SchrittZurueckClick(QObject*)
{
    SchrittVorbereiten();
    ablauf_.StepBack();
}

void TAssemblerForm::ZurueckBisHierClick(QObject*)
{
    const int chosen = AblaufListView->currentIndex().row();
    // Without a chosen row the index is -1, and the loop below would go back as far as it can.
    if (chosen < 0)
        return;
    vorfuehrung_->Anhalten();
    schrittZeigen_ = true;
    // Row numbers are compared with the step count: with 7 steps done and row 3 chosen, StepBack
    // runs four times and leaves 3. It ends sooner if StepBack reports that it cannot go further.
    while (ablauf_.Schritte() > chosen && ablauf_.StepBack()) {
    }
}

void TAssemblerForm::VorfuehrenClick(QObject*)
{
    if (vorfuehrung_->Spielt())
        return;
    PrgStringGrid->CommitEditor();
    // Asked before Start, which would otherwise make a new run look like one being continued.
    const bool weiter = ablauf_.IsRunning();
    if (!weiter)
        ablauf_.Start(AblaufSettings());
    vorfuehrung_->Abspielen(weiter);
}

// Executes one step per tick. The demonstration is stopped first and set playing again only at the
// end, so each early return and each exception leaves it stopped.
void TAssemblerForm::VorfuehrTakt()
{
    // A failing step ends the demonstration before its error box opens.
    vorfuehrung_->Anhalten();
    schrittZeigen_ = true;
    ablauf_.RereadBefehl();
    // On a free tick the breakpoints are not asked at all; otherwise a pause at one returns here
    // with the run still open, and the user can go on from it.
    if (!ablauf_.IsRunning() || (!vorfuehrung_->FreierTakt() && ablauf_.PauseAtHaltepunkt(haltepunkte_)))
        return;
    ablauf_.Step();
    // The step may have been the last one, in which case no further tick is asked for.
    if (ablauf_.IsRunning())
        vorfuehrung_->Abspielen(false);
}

void TAssemblerForm::AnhaltenClick(QObject*)
{
    // Only the playing stops. The run keeps its place, so a single step or a new demonstration
    // goes on from there.
    vorfuehrung_->Anhalten();
}

void TAssemblerForm::HaltepunktClick(QObject*)
{
    // Breakpoints are kept by address, not by row, hence the conversion, as for the double click
    // on a label.
    haltepunkte_.Toggle(AddressOfRow(prgTable_.CurrentRow()));
}

void TAssemblerForm::HaltepunkteLoeschenClick(QObject*)
{
    haltepunkte_.Clear();
}
