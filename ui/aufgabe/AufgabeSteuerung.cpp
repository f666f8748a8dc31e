/*
 * Menu entries and the task window's button go through run_ to the click handlers, which change
 * the check held by the workplace and then show or hide the task window. The handlers set neither
 * labels nor menu states themselves. ShowAufgabe and ShowVorhersage do that by reading the
 * workplace again, so one of them must follow a change of the task or its results. The form is
 * built on a reference to the workplace's check, so the workplace must outlive it.
 */
#include "AufgabeSteuerung.h"

#include "AufgabeUnit.h"
#include "task/Pruefung.h"
#include "ui/widgets/MenuLeiste.h"
#include "ui/text/CellText.h"
#include "ui/text/Speech.h"
#include "ui/widgets/FileDialog.h"
#include "workplace/Arbeitsplatz.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>

TAufgabeSteuerung::TAufgabeSteuerung(TArbeitsplatz& arbeitsplatz, TMenuLeiste& menus, THandlerRun run, QWidget* window)
    : QObject(window),
      arbeitsplatz_(arbeitsplatz),
      run_(std::move(run)),
      aufgabeForm_(new TAufgabeForm(arbeitsplatz.Pruefung(), window)),
      aufgabeDialog_(FileDialogOnDemand("AufgabeDialog", QStringLiteral("Aufgabe öffnen"), QFileDialog::AcceptOpen,
                                        window, QStringLiteral("Aufgabe (*.aufgabe)"), QStringLiteral("aufgabe")))
{
    // The button takes the same path as the menu entry, so an error in the check ends in the same
    // place whichever of the two started it.
    connect(aufgabeForm_->PruefenButton, &QPushButton::clicked, this, [this] { run_([this] { PruefenClick(); }); });
    CreateMenu(menus);
}

TAufgabeSteuerung::~TAufgabeSteuerung()
{
    // Deleting a child takes it off its parent's list, so the window does not delete the form a
    // second time.
    delete aufgabeForm_;
}

void TAufgabeSteuerung::CreateMenu(TMenuLeiste& menus)
{
    menus.AddItem(TMenu::Aufgabe, "AufgabeOeffnenAction", QStringLiteral("Aufgabe öffnen…"), {},
                  [this] { run_([this] { AufgabeOeffnenClick(); }); });
    // Ctrl+P prints and F5 sets a breakpoint; F6 is free in every control of the window.
    pruefenAction_ = menus.AddItem(TMenu::Aufgabe, "PruefenAction", QStringLiteral("Prüfen"), QKeySequence(Qt::Key_F6),
                                   [this] { run_([this] { PruefenClick(); }); });
    schliessenAction_ = menus.AddItem(TMenu::Aufgabe, "AufgabeSchliessenAction", QStringLiteral("Aufgabe schließen"),
                                      {}, [this] { run_([this] { AufgabeSchliessenClick(); }); });
    // until a task is open
    pruefenAction_->setEnabled(false);
    schliessenAction_->setEnabled(false);
}

void TAufgabeSteuerung::AufgabeOeffnenClick()
{
    // The first call makes the dialog. When Execute returns false nothing is opened and the task
    // open so far stays.
    if (aufgabeDialog_->Execute())
        OpenAufgabe(aufgabeDialog_->FileName());
}

void TAufgabeSteuerung::OpenAufgabe(const QString& fileName)
{
    // Opening comes first: an exception from it skips the next line, so the task window does not
    // come up for a task that failed to open.
    arbeitsplatz_.OpenAufgabe(LocalPath(fileName));
    aufgabeForm_->ShowBeside();
}

void TAufgabeSteuerung::AufgabeSchliessenClick()
{
    arbeitsplatz_.CloseAufgabe();
    aufgabeForm_->hide();
}

void TAufgabeSteuerung::PruefenClick()
{
    // The check must run before the summary is built, since Announce reads the results that it
    // leaves in the workplace. ShowBeside leaves the focus where it was, so the outcome is
    // announced as well as shown.
    arbeitsplatz_.CheckAgainstAufgabe();
    aufgabeForm_->ShowBeside();
    Announce(*aufgabeForm_, ToQString(Zusammenfassung(arbeitsplatz_.Pruefung().Ergebnisse())));
}

void TAufgabeSteuerung::ShowAufgabe()
{
    pruefenAction_->setEnabled(arbeitsplatz_.Pruefung().Offen());
    schliessenAction_->setEnabled(arbeitsplatz_.Pruefung().Offen());
    aufgabeForm_->Sync();
}

void TAufgabeSteuerung::ShowVorhersage()
{
    const TAufgabenPruefung& pruefung = arbeitsplatz_.Pruefung();
    // Zero covers two cases, no open task and a task that asks for no prediction; the empty text
    // then hides the label.
    const int32_t bis = pruefung.Offen() ? pruefung.Aufgabe().Vorhersage : 0;
    if (bis == 0)
        return aufgabeForm_->ShowVorhersage({});
    const TVorhersageModus& modus = arbeitsplatz_.Vorhersage();
    // With bis 3 the line starts "Vorhersage der ersten 3 Schritte: ". It goes on with the hint to
    // switch the mode on while that is off, with the F8 hint while Gezaehlte(3) is 0, and with the
    // score from then on.
    const QString stand = !modus.IsOn() ? QStringLiteral("„Vorhersage“ im Menü „Ablauf“ einschalten")
        : modus.Gezaehlte(bis) > 0      ? ToQString(modus.Punktestand(bis))
                                        : QStringLiteral("mit Einzelschritt (F8) beginnen");
    const QString was = bis == 1 ? QStringLiteral("Vorhersage des ersten Schritts")
                                 : QStringLiteral("Vorhersage der ersten %1 Schritte").arg(bis);
    aufgabeForm_->ShowVorhersage(was + QStringLiteral(": ") + stand);
}

void TAufgabeSteuerung::SetZoom(double factor)
{
    aufgabeForm_->SetZoom(factor);
}

void TAufgabeSteuerung::FollowMainWindow()
{
    aufgabeForm_->MoveBesideMain();
}

void TAufgabeSteuerung::ShowLook(const QPalette& palette)
{
    aufgabeForm_->setPalette(palette);
    // The verdicts take their colours from the model, which tells no view of a new palette.
    aufgabeForm_->ErgebnisView->viewport()->update();
}
