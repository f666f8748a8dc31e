/*
 * Fills the main window's menus once, in the constructor, and ties most items to handlers passed
 * in from outside. These go through Item, which wraps the handler in run, so a menu item and its
 * button report errors alike. The view items and "Beenden" bypass run. After construction the
 * window calls ShowHistory to enable or disable undo and redo.
 */
#include "AssemblerMenus.h"

#include "ui/widgets/MenuLeiste.h"
#include "AnsichtMenu.h"
#include "ui/protokoll/ProtokollAusgabe.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

// The handlers and run are moved into members, so the body must use handlers_ and run_; the
// parameters are empty shells by then. The menus and the protocol output are kept as references
// and must outlive this object.
TAssemblerMenus::TAssemblerMenus(TMenuLeiste& menus, THandlers handlers, TProtokollAusgabe& ausgabe,
                                 TAnsicht& ansicht, THandlerRun run, QWidget* window)
    : QObject(window), menus_(menus), handlers_(std::move(handlers)), ausgabe_(ausgabe), run_(std::move(run)),
      window_(window)
{
    CreateDateiMenu();
    CreateBearbeitenMenu();
    // The run's items stand in the "Ablauf" menu already; the check closes it.
    menus_.Menu(TMenu::Ablauf)->addSeparator();
    Item(TMenu::Ablauf, "PrgCheckAction", QStringLiteral("Prg-Check"), QKeySequence(Qt::CTRL | Qt::Key_K),
         handlers_.prgCheck);
    CreateHilfeMenu();
    AddAnsichtMenu(menus_, ansicht);
}

// The action holds its own copy of the handler but reaches run_ through this object, which must
// still exist when the item is triggered.
QAction* TAssemblerMenus::Item(TMenu menu, const char* name, const QString& text, const QKeySequence& keys,
                               std::function<void()> handler)
{
    return menus_.AddItem(menu, name, text, keys, [this, handler = std::move(handler)] { run_(handler); });
}

void TAssemblerMenus::CreateDateiMenu()
{
    Item(TMenu::Datei, "NeuAction", QStringLiteral("Neu"), {}, handlers_.neu);
    Item(TMenu::Datei, "OeffnenAction", QStringLiteral("Öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O),
         handlers_.oeffnen);
    Item(TMenu::Datei, "SpeichernAction", QStringLiteral("Speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S),
         handlers_.speichern);
    menus_.Menu(TMenu::Datei)->addSeparator();
    Item(TMenu::Datei, "ProtokollExportierenAction", QStringLiteral("Protokoll exportieren…"), {},
         [this] { ausgabe_.ProtokollExportierenClick(); });
    Item(TMenu::Datei, "DruckenAction", QStringLiteral("Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { ausgabe_.DruckenClick(); });
    Item(TMenu::Datei, "AlsPdfSpeichernAction", QStringLiteral("Als PDF speichern…"), {},
         [this] { ausgabe_.AlsPdfSpeichernClick(); });
    menus_.Menu(TMenu::Datei)->addSeparator();
    // Closes the window as its close button would, so a close event can still refuse it.
    menus_.AddItem(TMenu::Datei, "BeendenAction", QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                   [this] { window_->close(); });
}

void TAssemblerMenus::CreateBearbeitenMenu()
{
    rueckgaengig_ = Item(TMenu::Bearbeiten, "RueckgaengigAction", QStringLiteral("Rückgängig"),
                         QKeySequence(Qt::CTRL | Qt::Key_Z), handlers_.rueckgaengig);
    wiederholen_ =
        Item(TMenu::Bearbeiten, "WiederholenAction", QStringLiteral("Wiederholen"), {}, handlers_.wiederholen);
    // AddItem takes a single key sequence, so the item is made without one and gets both here.
    wiederholen_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

// Needs the two actions from CreateBearbeitenMenu. The main window calls it at the end of its
// construction and again on each change.
void TAssemblerMenus::ShowHistory(bool canUndo, bool canRedo)
{
    rueckgaengig_->setEnabled(canUndo);
    wiederholen_->setEnabled(canRedo);
}

void TAssemblerMenus::CreateHilfeMenu()
{
    Item(TMenu::Hilfe, "BefehleAction", QStringLiteral("Befehle"), QKeySequence(Qt::Key_F1), handlers_.befehle);
    Item(TMenu::Hilfe, "UeberAction", QStringLiteral("Über Kelvaro"), {}, [this] { ShowAbout(); });
}

void TAssemblerMenus::ShowAbout()
{
    // KELVARO_VERSION must be a string literal, as it is joined with its neighbours at compile
    // time.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Über Kelvaro"),
                    QStringLiteral("Kelvaro " KELVARO_VERSION "\n\n"
                                   "Ein Lernprogramm: eine gedachte Maschine mit Speicherzellen, "
                                   "Akkumulator und Befehlszähler zeigt Schritt für Schritt, "
                                   "was ein Prozessor tut."),
                    QMessageBox::Ok, window_);
    // Without this Qt would guess from the text whether it is rich text.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // as on the program's other boxes
    // Blocks until the box is closed, which is why it can live on the stack.
    box.exec();
}
