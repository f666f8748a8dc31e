// The main window's menus other than "Ablauf": each item runs the handler
// its button runs.
#include "AssemblerUnit.h"

#include "AnsichtMenu.h"
#include "MenuLeiste.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

// Fills the menus in the order in which their items appear. The constructor calls it after the
// controls, vorfuehrung_ and menus_ have been created, which the items and the tempo menu rely on.
void TAssemblerForm::CreateMenus()
{
    const auto item = [this](TMenu menu, const char* name, const QString& text, const QKeySequence& keys,
                             void (TAssemblerForm::*handler)(QObject*)) {
        // Going through Ausfuehren turns an exception from the handler into an error box and syncs
        // the views afterwards. The handler gets the window itself as its sender.
        menus_->AddItem(menu, name, text, keys, [this, handler] { Ausfuehren([=, this] { (this->*handler)(this); }); });
    };
    item(TMenu::Datei, "NeuAction", QStringLiteral("Neu"), {}, &TAssemblerForm::ResetButtonClick);
    item(TMenu::Datei, "OeffnenAction", QStringLiteral("Öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O),
         &TAssemblerForm::LadenSpeedButtonClick);
    item(TMenu::Datei, "SpeichernAction", QStringLiteral("Speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &TAssemblerForm::SpeichernSpeedButtonClick);
    menus_->Menu(TMenu::Datei)->addSeparator();
    item(TMenu::Datei, "ProtokollExportierenAction", QStringLiteral("Protokoll exportieren…"), {},
         &TAssemblerForm::ProtokollExportierenClick);
    item(TMenu::Datei, "DruckenAction", QStringLiteral("Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &TAssemblerForm::DruckenClick);
    item(TMenu::Datei, "AlsPdfSpeichernAction", QStringLiteral("Als PDF speichern…"), {},
         &TAssemblerForm::AlsPdfSpeichernClick);
    menus_->Menu(TMenu::Datei)->addSeparator();
    // Closing changes no table or protocol, so it is connected directly, without Ausfuehren.
    menus_->AddItem(TMenu::Datei, "BeendenAction", QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                    [this] { close(); });
    CreateAblaufMenu();
    item(TMenu::Aufgabe, "AufgabeOeffnenAction", QStringLiteral("Aufgabe öffnen…"), {},
         &TAssemblerForm::AufgabeOeffnenClick);
    // Ctrl+P prints and F5 sets a breakpoint; F6 is free in every control of the window.
    item(TMenu::Aufgabe, "PruefenAction", QStringLiteral("Prüfen"), QKeySequence(Qt::Key_F6),
         &TAssemblerForm::PruefenClick);
    // The lookup goes by object name, so this name and the one given to the item above must stay
    // the same. AufgabeOeffnenClick enables the action later.
    pruefenAction_ = findChild<QAction*>(QStringLiteral("PruefenAction"));
    pruefenAction_->setEnabled(false); // until a task is open
    item(TMenu::Hilfe, "BefehleAction", QStringLiteral("Befehle"), QKeySequence(Qt::Key_F1),
         &TAssemblerForm::InfoSpeedButtonClick);
    menus_->AddItem(TMenu::Hilfe, "UeberAction", QStringLiteral("Über Kelvaro"), {}, [this] { ShowAbout(); });
    AddAnsichtMenu(*menus_, ansicht_);
}

// Runs modally with the window as parent, and returns once the box is closed.
void TAssemblerForm::ShowAbout()
{
    // KELVARO_VERSION has to be a string literal, since it is joined with its neighbours at
    // compile time.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Über Kelvaro"),
                    QStringLiteral("Kelvaro " KELVARO_VERSION "\n\n"
                                   "Ein Lernprogramm: eine gedachte Maschine mit Speicherzellen, "
                                   "Akkumulator und Befehlszähler zeigt Schritt für Schritt, "
                                   "was ein Prozessor tut."),
                    QMessageBox::Ok, this);
    // Keeps Qt from guessing at rich text, so the line breaks in the text stay as written.
    box.setTextFormat(Qt::PlainText);
    // Escape and the close button of the box both count as OK.
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // as on the program's other boxes
    box.exec();
}
