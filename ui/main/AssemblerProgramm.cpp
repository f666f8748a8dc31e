// The main window's handlers of the program table: edit, check, run, load
// and save, and the info window.
#include "AssemblerUnit.h"

#include "ui/frame/AppFrame.h"
#include "ui/text/CellText.h"
#include "ui/widgets/FileDialog.h"
#include "ui/info/InfoUnit.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/ablauf/AblaufSteuerung.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "model/ProgramFile.h"

#include <QFile>

void TAssemblerForm::PrgStringGridClick()
{
    GrowIfLastRowFilled(prgTable_);
}

void TAssemblerForm::PrgStringGridKeyDown(int, Qt::KeyboardModifiers)
{
    PrgStringGridClick();
}

void TAssemblerForm::PrgStringGridPaste(const QString& Text)
{
    // An edit as typing is: a stepping run reads it at its next step.
    if (ablaufSteuerung_->Spielt())
        return; // a demonstration takes no edits
    FillRowsWithLines(prgTable_, ToCp1252(Text));
}

void TAssemblerForm::FormCreate()
{
    LabelAddresses(prgTable_);
}

void TAssemblerForm::CheckButtonClick()
{
    ablaufSteuerung_->AnhaltenClick();
    ablauf_.Abbrechen();
    for (const std::string& notice : PrgCheckNotices(PrgCheck(prgTable_)))
        ShowNoticeBox(ToQString(notice));
}

void TAssemblerForm::AblaufButtonClick()
{
    ablaufSteuerung_->Ablaufen();
}

void TAssemblerForm::SpeichernSpeedButtonClick()
{
    if (!SaveDialog->Execute())
        return;
    SaveProgram(prgTable_, LocalPath(SaveDialog->FileName()));
    programmDatei_ = SaveDialog->FileName();
}

void TAssemblerForm::LadenSpeedButtonClick()
{
    ablaufSteuerung_->AnhaltenClick();
    if (OpenDialog->Execute())
        LoadFile(OpenDialog->FileName());
}

void TAssemblerForm::LoadStartFile(const QString& fileName)
{
    Ausfuehren([&] { LoadFile(fileName); });
}

void TAssemblerForm::LoadFile(const QString& fileName)
{
    ablauf_.Vergessen();
    LoadProgram(prgTable_, LocalPath(fileName), TLoadSource::NoSpecialFile);
    programmDatei_ = fileName;
    // A completed load fixed the header row again, which shows the table from its first row.
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::VorlageLaden(const std::string& path)
{
    TPrgTable vorlage;
    LabelAddresses(vorlage);
    LoadProgram(vorlage, path, TLoadSource::NoSpecialFile);
    ablauf_.Vergessen(); // a load, as the load button's: no step back writes into the new program
    prgTable_ = std::move(vorlage);
    programmDatei_ = QFile::decodeName(QByteArray::fromStdString(path));
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::ResetButtonClick()
{
    ablaufSteuerung_->AnhaltenClick();
    ablauf_.Vergessen();
    haltepunkte_.Leeren();
    ClearProgram(prgTable_);
}

void TAssemblerForm::ZeilenpaarAendern(void (*aendern)(TPrgTable&))
{
    if (ablaufSteuerung_->Spielt())
        return; // a demonstration takes no edits
    // The rows move, so what a step back would write back no longer belongs where it was.
    ablauf_.Vergessen();
    aendern(prgTable_);
}

void TAssemblerForm::LoeschenButtonClick()
{
    ZeilenpaarAendern(DeleteTwoRows);
}

void TAssemblerForm::EinfuegenButtonClick()
{
    ZeilenpaarAendern(InsertTwoRows);
}

void TAssemblerForm::InfoSpeedButtonClick()
{
    // Shown if hidden, then raised; its place, size and state stay as the user left them.
    if (!infoForm_)
        return;
    if (infoForm_->isHidden())
        infoForm_->show();
    infoForm_->raise();
    infoForm_->activateWindow();
}
