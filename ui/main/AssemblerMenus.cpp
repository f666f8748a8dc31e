// The main window's menus other than "Ablauf": each item runs the handler
// its button runs.
#include "AssemblerUnit.h"


#include "ui/ansicht/AnsichtMenu.h"
#include "MenuLeiste.h"
#include "ui/protokoll/ProtokollAusgabe.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

QAction* TAssemblerForm::AddMenuItem(TMenu menu, const char* name, const QString& text, const QKeySequence& keys,
                                     void (TAssemblerForm::*handler)())
{
    return menus_->AddItem(menu, name, text, keys,
                           [this, handler] { Ausfuehren([=, this] { (this->*handler)(); }); });
}

void TAssemblerForm::CreateMenus()
{
    CreateDateiMenu();
    // The run's items stand in the "Ablauf" menu already; the check closes it.
    menus_->Menu(TMenu::Ablauf)->addSeparator();
    AddMenuItem(TMenu::Ablauf, "PrgCheckAction", QStringLiteral("Prg-Check"), QKeySequence(Qt::CTRL | Qt::Key_K),
                &TAssemblerForm::CheckButtonClick);
    CreateHilfeMenu();
    AddAnsichtMenu(*menus_, ansicht_);
}

void TAssemblerForm::CreateDateiMenu()
{
    AddMenuItem(TMenu::Datei, "NeuAction", QStringLiteral("Neu"), {}, &TAssemblerForm::ResetButtonClick);
    AddMenuItem(TMenu::Datei, "OeffnenAction", QStringLiteral("Öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                &TAssemblerForm::LadenSpeedButtonClick);
    AddMenuItem(TMenu::Datei, "SpeichernAction", QStringLiteral("Speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                &TAssemblerForm::SpeichernSpeedButtonClick);
    menus_->Menu(TMenu::Datei)->addSeparator();
    const auto ausgabe = [this](const char* name, const QString& text, const QKeySequence& keys,
                                void (TProtokollAusgabe::*handler)()) {
        menus_->AddItem(TMenu::Datei, name, text, keys,
                        [this, handler] { Ausfuehren([=, this] { (protokollAusgabe_->*handler)(); }); });
    };
    ausgabe("ProtokollExportierenAction", QStringLiteral("Protokoll exportieren…"), {},
            &TProtokollAusgabe::ProtokollExportierenClick);
    ausgabe("DruckenAction", QStringLiteral("Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
            &TProtokollAusgabe::DruckenClick);
    ausgabe("AlsPdfSpeichernAction", QStringLiteral("Als PDF speichern…"), {}, &TProtokollAusgabe::AlsPdfSpeichernClick);
    menus_->Menu(TMenu::Datei)->addSeparator();
    menus_->AddItem(TMenu::Datei, "BeendenAction", QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                    [this] { close(); });
}

void TAssemblerForm::CreateHilfeMenu()
{
    AddMenuItem(TMenu::Hilfe, "BefehleAction", QStringLiteral("Befehle"), QKeySequence(Qt::Key_F1),
                &TAssemblerForm::InfoSpeedButtonClick);
    menus_->AddItem(TMenu::Hilfe, "UeberAction", QStringLiteral("Über Kelvaro"), {},
                    [this] { Ausfuehren([this] { ShowAbout(); }); });
}

void TAssemblerForm::ShowAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Über Kelvaro"),
                    QStringLiteral("Kelvaro " KELVARO_VERSION "\n\n"
                                   "Ein Lernprogramm: eine gedachte Maschine mit Speicherzellen, "
                                   "Akkumulator und Befehlszähler zeigt Schritt für Schritt, "
                                   "was ein Prozessor tut."),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // as on the program's other boxes
    box.exec();
}
