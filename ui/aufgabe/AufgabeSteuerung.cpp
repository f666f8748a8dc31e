#include "AufgabeSteuerung.h"

#include "AufgabeUnit.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "model/Editing.h"
#include "task/Aufgabe.h"
#include "task/Pruefung.h"
#include "ui/widgets/MenuLeiste.h"
#include "ui/text/CellText.h"
#include "ui/text/Speech.h"
#include "ui/widgets/FileDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>

TAufgabeSteuerung::TAufgabeSteuerung(TAufgabenPruefung& pruefung, const TPrgTable& table,
                                     std::function<void(const std::string& path)> vorlageLaden, TMenuLeiste& menus,
                                     THandlerRun run, QWidget* window)
    : QObject(window), pruefung_(pruefung), table_(table), vorlageLaden_(std::move(vorlageLaden)),
      run_(std::move(run)), aufgabeForm_(new TAufgabeForm(pruefung_, window)),
      aufgabeDialog_(FileDialogOnDemand("AufgabeDialog", QStringLiteral("Aufgabe öffnen"), QFileDialog::AcceptOpen,
                                        window, QStringLiteral("Aufgabe (*.aufgabe)"), QStringLiteral("aufgabe")))
{
    connect(aufgabeForm_->PruefenButton, &QPushButton::clicked, this, [this] { run_([this] { PruefenClick(); }); });
    CreateMenu(menus);
}

TAufgabeSteuerung::~TAufgabeSteuerung()
{
    delete aufgabeForm_;
}

void TAufgabeSteuerung::CreateMenu(TMenuLeiste& menus)
{
    menus.AddItem(TMenu::Aufgabe, "AufgabeOeffnenAction", QStringLiteral("Aufgabe öffnen…"), {},
                  [this] { run_([this] { AufgabeOeffnenClick(); }); });
    // Ctrl+P prints and F5 sets a breakpoint; F6 is free in every control of the window.
    pruefenAction_ = menus.AddItem(TMenu::Aufgabe, "PruefenAction", QStringLiteral("Prüfen"), QKeySequence(Qt::Key_F6),
                                   [this] { run_([this] { PruefenClick(); }); });
    pruefenAction_->setEnabled(false); // until a task is open
}

void TAufgabeSteuerung::AufgabeOeffnenClick()
{
    if (!aufgabeDialog_->Execute())
        return;
    // Read in full before anything changes: a bad task or starting program leaves all as it was.
    // Like a program file, a task comes from no FIFO or device that could hold the window.
    const QFileInfo datei(aufgabeDialog_->FileName());
    if (datei.exists() && !datei.isFile())
        throw KelvaroError(std::string(Texts::kAccessDenied));
    TAufgabe aufgabe = AufgabeLesen(LocalPath(aufgabeDialog_->FileName()));
    // A task's starting program is loaded only into a table without a program.
    if (aufgabe.Vorlage && LastProgramRow(table_) == 0)
        vorlageLaden_(*aufgabe.Vorlage);
    pruefung_.Oeffnen(std::move(aufgabe));
    pruefenAction_->setEnabled(true);
    aufgabeForm_->Sync();
    aufgabeForm_->ShowBeside();
}

void TAufgabeSteuerung::PruefenClick()
{
    // Every case runs on a copy: the table, the protocol and the settings stay.
    pruefung_.Pruefen(table_);
    aufgabeForm_->Sync();
    aufgabeForm_->ShowBeside();
    Announce(*aufgabeForm_, ToQString(Zusammenfassung(pruefung_.Ergebnisse())));
}

void TAufgabeSteuerung::SetZoom(double factor)
{
    aufgabeForm_->SetZoom(factor);
}

void TAufgabeSteuerung::ShowLook(const QPalette& palette)
{
    aufgabeForm_->setPalette(palette);
    // The verdicts take their colours from the model, which tells no view of a new palette.
    aufgabeForm_->ErgebnisView->viewport()->update();
}
