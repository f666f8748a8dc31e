// The main window's handlers of the program table: edit, check, run, load
// and save, and the info window.
#include "AssemblerUnit.h"

#include "AblaufListView.h"
#include "AppFrame.h"
#include "CellText.h"
#include "FileDialog.h"
#include "InfoUnit.h"
#include "PrgStringGrid.h"
#include "Speech.h"
#include "Vorfuehrung.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "model/ProgramFile.h"

void TAssemblerForm::PrgStringGridClick(QObject*)
{
    GrowIfLastRowFilled(prgTable_);
}

void TAssemblerForm::PrgStringGridKeyDown(QObject* Sender, int, Qt::KeyboardModifiers)
{
    PrgStringGridClick(Sender);
}

void TAssemblerForm::PrgStringGridPaste(QObject*, const QString& Text)
{
    // An edit as typing is: a stepping run reads it at its next step.
    if (vorfuehrung_->Spielt())
        return; // a demonstration takes no edits
    FillRowsWithLines(prgTable_, ToCp1252(Text));
}

void TAssemblerForm::FormCreate(QObject*)
{
    LabelAddresses(prgTable_);
}

void TAssemblerForm::CheckButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    ablauf_.Cancel();
    for (const std::string& notice : PrgCheckNotices(PrgCheck(prgTable_)))
        ShowNoticeBox(ToQString(notice));
}

void TAssemblerForm::AblaufButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    // The run empties the protocol, which then shows its rows from the first.
    AblaufListView->scrollToTop();
    ablauf_.Start(AblaufSettings());
    ablauf_.RunToHaltepunkt(haltepunkte_, false);
    schrittZeigen_ = ablauf_.IsRunning();
    // An error stops before this: the error box announces itself.
    if (!ablauf_.IsRunning())
        Announce(*AblaufListView, QStringLiteral("Ablauf beendet: ")
                                  + ProtokollRowSpeech(ablaufProtokoll_, int(ablaufProtokoll_.Rows().size()) - 1));
}

void TAssemblerForm::SpeichernSpeedButtonClick(QObject*)
{
    vorfuehrung_->Anhalten(); // a modal window stops the demonstration, as loading does
    if (!SaveDialog->Execute())
        return;
    SaveProgram(prgTable_, LocalPath(SaveDialog->FileName()));
    programmDatei_ = SaveDialog->FileName();
}

void TAssemblerForm::LadenSpeedButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    if (OpenDialog->Execute())
        LoadFile(OpenDialog->FileName());
}

void TAssemblerForm::LoadStartFile(const QString& fileName)
{
    Ausfuehren([&] { LoadFile(fileName); });
}

void TAssemblerForm::LoadFile(const QString& fileName)
{
    ablauf_.Forget();
    LoadProgram(prgTable_, LocalPath(fileName), TLoadSource::NoSpecialFile);
    programmDatei_ = fileName;
    // A completed load fixed the header row again, which shows the table from its first row.
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::ResetButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    ablauf_.Forget();
    haltepunkte_.Clear();
    ClearProgram(prgTable_);
}

void TAssemblerForm::ZeilenpaarAendern(void (*aendern)(TPrgTable&))
{
    if (vorfuehrung_->Spielt())
        return; // a demonstration takes no edits
    // The rows move, so what a step back would write back no longer belongs where it was.
    ablauf_.Forget();
    aendern(prgTable_);
}

void TAssemblerForm::LoeschenButtonClick(QObject*)
{
    ZeilenpaarAendern(DeleteTwoRows);
}

void TAssemblerForm::EinfuegenButtonClick(QObject*)
{
    ZeilenpaarAendern(InsertTwoRows);
}

void TAssemblerForm::InfoSpeedButtonClick(QObject*)
{
    // Shown if hidden, then raised; its place, size and state stay as the user left them.
    if (!infoForm_)
        return;
    if (infoForm_->isHidden())
        infoForm_->show();
    infoForm_->raise();
    infoForm_->activateWindow();
}
