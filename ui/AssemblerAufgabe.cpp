// The main window's handlers of a task: open it, with its starting program,
// and check the table's program against its cases.
#include "AssemblerUnit.h"

#include "Vorfuehrung.h"

#include "AufgabeUnit.h"
#include "CellText.h"
#include "FileDialog.h"
#include "PrgStringGrid.h"
#include "Speech.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "model/Editing.h"
#include "model/ProgramFile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

void TAssemblerForm::AufgabeOeffnenClick(QObject*)
{
    vorfuehrung_->Anhalten(); // a modal window stops the demonstration, as loading does
    if (!AufgabeDialog->Execute())
        return;
    // Read in full before anything changes: a bad task or starting program leaves all as it was.
    // Like a program file, a task comes from no FIFO or device that could hold the window.
    const QFileInfo datei(AufgabeDialog->FileName());
    if (datei.exists() && !datei.isFile())
        throw KelvaroError(std::string(Texts::kAccessDenied));
    TAufgabe aufgabe = AufgabeLesen(LocalPath(AufgabeDialog->FileName()));
    // A task's starting program is loaded only into a table without a program.
    if (aufgabe.Vorlage && LastProgramRow(prgTable_) == 0)
        VorlageLaden(*aufgabe.Vorlage);
    pruefung_.Oeffnen(std::move(aufgabe));
    pruefenAction_->setEnabled(true);
    AufgabeForm->Sync();
    AufgabeForm->ShowBeside();
}

void TAssemblerForm::VorlageLaden(const std::string& path)
{
    TPrgTable vorlage;
    LabelAddresses(vorlage);
    LoadProgram(vorlage, path, TLoadSource::NoSpecialFile);
    ablauf_.Forget(); // a load, as the load button's: no step back writes into the new program
    prgTable_ = std::move(vorlage);
    programmDatei_ = QFile::decodeName(QByteArray::fromStdString(path));
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::PruefenClick(QObject*)
{
    // Every case runs on a copy: the table, the protocol and the settings stay.
    pruefung_.Pruefen(prgTable_);
    AufgabeForm->Sync();
    AufgabeForm->ShowBeside();
    Announce(*AufgabeForm, ToQString(Zusammenfassung(pruefung_.Ergebnisse())));
}
