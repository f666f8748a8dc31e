#include "AssemblerUnit.h"

#include "AblaufDruck.h"
#include "AblaufListView.h"
#include "AnsichtMenu.h"
#include "Ansicht.h"
#include "AppFrame.h"
#include "AufgabeUnit.h"
#include "CellText.h"
#include "ControlTexts.h"
#include "FileDialog.h"
#include "InfoUnit.h"
#include "Looks.h"
#include "MenuLeiste.h"
#include "PrgStringGrid.h"
#include "PrgTableModel.h"
#include "ProtokollModel.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Vorfuehrung.h"
#include "Speech.h"
#include "WindowFont.h"
#include "ZoomStyle.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "model/FileErrors.h"
#include "model/ProgramFile.h"
#include "task/Csv.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <type_traits>

namespace {

constexpr QSize kClientSize(591, 425);
constexpr QPoint kPlace(256, 252);
// A fixed-size dialog frame with system menu and close button. A window, not
// a dialog: window managers give a dialog no taskbar entry of its own.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Each control keeps its designed place, from which every zoom places it.
constexpr auto kDesignedPlace = "designedPlace";

template <class TControl>
TControl* Placed(TControl* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setProperty(kDesignedPlace, geometry);
    control->setGeometry(geometry);
    return control;
}

QPushButton* PushButton(QWidget* form, const char* name, const QRect& geometry, const QString& caption)
{
    auto* button = Placed(new QPushButton(caption, form), name, geometry);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    return button;
}

QCheckBox* CheckBox(QWidget* form, const char* name, const QRect& geometry, const QString& caption = {})
{
    return Placed(new QCheckBox(caption, form), name, geometry);
}

TSpinEdit* SpinEdit(QWidget* form, const char* name, const QRect& geometry, int32_t minimum, int32_t maximum,
                    int32_t value)
{
    return Placed(new TSpinEdit(minimum, maximum, value, form), name, geometry);
}

QIcon NoIcon()
{
    QPixmap transparent(16, 16);
    transparent.fill(Qt::transparent);
    return QIcon(transparent);
}

// A task's starting program is loaded only into a table without a program.
bool HoldsNoProgram(const TPrgTable& table)
{
    for (int32_t row = 1; row < table.RowCount(); ++row)
        if (!table.GetCell(1, row).empty())
            return false;
    return true;
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A PDF printer writes nothing and says nothing where it cannot create its file.
void CheckCreatable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw KelvaroError(FileErrors::CannotCreateMessage(path.toStdString()));
}

} // namespace

TAssemblerForm::TAssemblerForm(QWidget* parent) : QMainWindow(parent, kFrame)
{
    setObjectName(QStringLiteral("AssemblerForm"));
    setWindowTitle(QStringLiteral("Kelvaro") + QString(16, u' ') + QStringLiteral("Lernprogramm - ")
                   + MakerWebAddress());
    setWindowIcon(NoIcon());
    setFont(WindowFont());
    UseLook(ansicht_.Look());
    UseButtonFace(*this);
    move(kPlace);

    zoomStyle_ = new TZoomStyle;
    zoomStyle_->setParent(this);
    prgTableModel_ = new TPrgTableModel(prgTable_, haltepunkte_, this);
    vorfuehrung_ = new TVorfuehrung(this);
    protokollModel_ = new TProtokollModel(ablaufProtokoll_, this);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);
    CreateControls(client);
    menus_ = new TMenuLeiste(menuBar(), this);
    CreateMenus();
    CreateStatusZeile();
    // The frame keeps the size of the client area and the bars around it.
    // Fixed now, before the window exists: a resize of the shown window
    // would take the designed place for the client area's, not the frame's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    ConnectEvents();
    ConnectAblaufEvents();
    SetTabOrder();
    DescribeControls(*this);
    connect(&ansicht_, &TAnsicht::ZoomChanged, this, [this] { ShowZoom(ansicht_.Factor()); });
    connect(&ansicht_, &TAnsicht::LookChanged, this, [this] { ShowLook(ansicht_.Look()); });
    AblaufListView->setFocus();
    Ausfuehren([this] { FormCreate(this); });
}

void TAssemblerForm::ShowZoom(double factor)
{
    setFont(WindowFont(factor));
    centralWidget()->setFixedSize(Scaled(kClientSize, factor));
    ZoomControls(factor);
    // Menus open as windows of their own, which take no font from the window.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setFont(factor == 1.0 ? QFont() : WindowFont(factor));
    if (infoForm_)
        infoForm_->SetZoom(factor);
    AufgabeForm->SetZoom(factor);
    // The frame takes the new size of the client area and the bars at once.
    layout()->activate();
    FitOnScreen(*this);
}

void TAssemblerForm::ZoomControls(double factor)
{
    PrgStringGrid->SetZoom(factor);
    AblaufListView->SetZoom(factor);
    for (TSpeedButton* button : {LadenSpeedButton, SpeichernSpeedButton, InfoSpeedButton})
        button->SetZoom(factor);
    for (TSpinEdit* field : {EndlosSpinEdit, Speicher1SpinEdit, Speicher2SpinEdit, Speicher3SpinEdit})
        field->SetZoom(factor);
    for (QCheckBox* box : {BegrenzerCheckBox, Speicher1CheckBox, Speicher2CheckBox, Speicher3CheckBox})
        zoomStyle_->Zoom(*box, factor);
    for (QAbstractScrollArea* view : std::initializer_list<QAbstractScrollArea*>{PrgStringGrid, AblaufListView})
        ZoomScrollBars(*zoomStyle_, *view, factor);
    for (QWidget* control : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const QVariant place = control->property(kDesignedPlace); place.isValid())
            control->setGeometry(Scaled(place.toRect(), factor));
}

void TAssemblerForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    screenFit_.FrameMayHaveChanged(*this);
}

void TAssemblerForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    screenFit_.FrameMayHaveChanged(*this);
}

void TAssemblerForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    screenFit_.FrameMayHaveChanged(*this);
}

void TAssemblerForm::ShowLook(TLook look)
{
    UseLook(look);
    setPalette(WindowPalette(look));
    zoomStyle_->ShowGridLines(*PrgStringGrid, LookColours(look).gridLines);
    if (infoForm_)
        infoForm_->ShowLook(look);
    AufgabeForm->setPalette(LookColours(look).palette);
    // The address column and the verdicts take their colours from the models, which tell no view
    // of a new palette.
    PrgStringGrid->viewport()->update();
    AufgabeForm->ErgebnisView->viewport()->update();
}

TAssemblerForm::~TAssemblerForm()
{
    // The look belongs to the application; the next window starts light.
    if (ansicht_.Look() != TLook::Hell)
        UseLook(TLook::Hell);
    // The views go before the table and the protocol that they show.
    delete PrgStringGrid;
    delete AblaufListView;
    delete AufgabeForm;
}

void TAssemblerForm::CreateControls(QWidget* client)
{
    PrgStringGrid = Placed(new TPrgStringGrid(client), "PrgStringGrid", {8, 8, 137, 409});
    PrgStringGrid->SetTableModel(prgTableModel_);
    AblaufButton = PushButton(client, "AblaufButton", {160, 16, 89, 25}, QStringLiteral("Ablauf starten"));
    AblaufListView = Placed(new TAblaufListView(client), "AblaufListView", {264, 8, 321, 409});
    AblaufListView->setModel(protokollModel_);
    CheckButton = PushButton(client, "CheckButton", {160, 48, 89, 25}, QStringLiteral("Prg-Check"));
    ResetButton = PushButton(client, "ResetButton", {160, 80, 89, 25}, QStringLiteral("Neu"));
    LadenSpeedButton = Placed(new TSpeedButton(TSpeedPicture::OpenFolder, client), "LadenSpeedButton",
                              {160, 128, 23, 22});
    SpeichernSpeedButton = Placed(new TSpeedButton(TSpeedPicture::FloppyDisk, client), "SpeichernSpeedButton",
                                  {192, 128, 23, 22});
    InfoSpeedButton = Placed(new TSpeedButton(TSpeedPicture::QuestionMark, client), "InfoSpeedButton",
                             {224, 128, 23, 22});
    EinfuegenButton = PushButton(client, "EinfuegenButton", {144, 176, 105, 17},
                                 QStringLiteral("2 Zeilen einfügen"));
    LoeschenButton = PushButton(client, "LoeschenButton", {144, 200, 105, 17},
                                QStringLiteral("2 Zeilen löschen"));
    CreateSettingControls(client);
    OpenDialog = new TFileDialog(QStringLiteral("Assemblerprogramm laden"), QFileDialog::AcceptOpen, this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    SaveDialog = new TFileDialog(QStringLiteral("Assemblerprogramm sichern"), QFileDialog::AcceptSave, this);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    CreateTeacherDialogs();
}

void TAssemblerForm::CreateTeacherDialogs()
{
    AufgabeForm = new TAufgabeForm(pruefung_, this);
    connect(AufgabeForm->PruefenButton, &QPushButton::clicked, this,
            [this] { Ausfuehren([this] { PruefenClick(AufgabeForm->PruefenButton); }); });
    AufgabeDialog = new TFileDialog(QStringLiteral("Aufgabe öffnen"), QFileDialog::AcceptOpen, this,
                                    QStringLiteral("Aufgabe (*.aufgabe)"), QStringLiteral("aufgabe"));
    AufgabeDialog->setObjectName(QStringLiteral("AufgabeDialog"));
    ExportDialog = new TFileDialog(QStringLiteral("Protokoll exportieren"), QFileDialog::AcceptSave, this,
                                   QStringLiteral("CSV-Tabelle (*.csv)"), QStringLiteral("csv"));
    ExportDialog->setObjectName(QStringLiteral("ExportDialog"));
    PdfDialog = new TFileDialog(QStringLiteral("Als PDF speichern"), QFileDialog::AcceptSave, this,
                                QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf"));
    PdfDialog->setObjectName(QStringLiteral("PdfDialog"));
}

void TAssemblerForm::CreateSettingControls(QWidget* client)
{
    BegrenzerCheckBox = CheckBox(client, "BegrenzerCheckBox", {168, 232, 73, 17}, QStringLiteral("Begrenzer"));
    EndlosSpinEdit = SpinEdit(client, "EndlosSpinEdit", {168, 256, 73, 22}, 50, 1000, 100);
    Label1 = Placed(new QLabel(QStringLiteral("aufgelistete Speicherzellen"), client), "Label1", {168, 288, 69, 26});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Speicher1CheckBox = CheckBox(client, "Speicher1CheckBox", {160, 328, 17, 17});
    Speicher1SpinEdit = SpinEdit(client, "Speicher1SpinEdit", {184, 325, 71, 22}, 901, 999, 901);
    Speicher2CheckBox = CheckBox(client, "Speicher2CheckBox", {160, 363, 17, 17});
    Speicher2SpinEdit = SpinEdit(client, "Speicher2SpinEdit", {184, 360, 71, 22}, 901, 999, 901);
    Speicher3CheckBox = CheckBox(client, "Speicher3CheckBox", {160, 400, 17, 17});
    Speicher3SpinEdit = SpinEdit(client, "Speicher3SpinEdit", {184, 397, 71, 22}, 901, 999, 901);
}

void TAssemblerForm::ConnectEvents()
{
    connect(PrgStringGrid, &TPrgStringGrid::Click, this,
            [this] { Ausfuehren([this] { PrgStringGridClick(PrgStringGrid); }); });
    connect(PrgStringGrid, &TPrgStringGrid::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) {
        Ausfuehren([=, this] { PrgStringGridKeyDown(PrgStringGrid, key, shift); });
    });
    const std::pair<QAbstractButton*, void (TAssemblerForm::*)(QObject*)> clicks[] = {
        {CheckButton, &TAssemblerForm::CheckButtonClick},
        {AblaufButton, &TAssemblerForm::AblaufButtonClick},
        {SpeichernSpeedButton, &TAssemblerForm::SpeichernSpeedButtonClick},
        {LadenSpeedButton, &TAssemblerForm::LadenSpeedButtonClick},
        {ResetButton, &TAssemblerForm::ResetButtonClick},
        {LoeschenButton, &TAssemblerForm::LoeschenButtonClick},
        {EinfuegenButton, &TAssemblerForm::EinfuegenButtonClick},
        {InfoSpeedButton, &TAssemblerForm::InfoSpeedButtonClick},
    };
    for (auto [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler] { Ausfuehren([=, this] { (this->*handler)(button); }); });
}

void TAssemblerForm::CreateMenus()
{
    const auto item = [this](TMenu menu, const char* name, const QString& text, const QKeySequence& keys,
                             void (TAssemblerForm::*handler)(QObject*)) {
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
    menus_->AddItem(TMenu::Datei, "BeendenAction", QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                    [this] { close(); });
    CreateAblaufMenu();
    item(TMenu::Aufgabe, "AufgabeOeffnenAction", QStringLiteral("Aufgabe öffnen…"), {},
         &TAssemblerForm::AufgabeOeffnenClick);
    // Ctrl+P prints and F5 sets a breakpoint; F6 is free in every control of the window.
    item(TMenu::Aufgabe, "PruefenAction", QStringLiteral("Prüfen"), QKeySequence(Qt::Key_F6),
         &TAssemblerForm::PruefenClick);
    pruefenAction_ = findChild<QAction*>(QStringLiteral("PruefenAction"));
    pruefenAction_->setEnabled(false); // until a task is open
    item(TMenu::Hilfe, "BefehleAction", QStringLiteral("Befehle"), QKeySequence(Qt::Key_F1),
         &TAssemblerForm::InfoSpeedButtonClick);
    menus_->AddItem(TMenu::Hilfe, "UeberAction", QStringLiteral("Über Kelvaro"), {}, [this] { ShowAbout(); });
    AddAnsichtMenu(*menus_, ansicht_);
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

void TAssemblerForm::SetTabOrder()
{
    QWidget* const order[] = {PrgStringGrid, AblaufButton, AblaufListView, Speicher1SpinEdit,
                              Speicher2SpinEdit, Speicher3SpinEdit, CheckButton, EndlosSpinEdit,
                              BegrenzerCheckBox, Speicher1CheckBox, Speicher2CheckBox, Speicher3CheckBox,
                              ResetButton, EinfuegenButton, LoeschenButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TAssemblerForm::Ausfuehren(const std::function<void()>& handler)
{
    const std::optional<std::string> failure = RunOperation(handler);
    if (failure && ablauf_.Stand() == TAblaufStand::Fehler)
        laufFehler_ = *failure;
    SyncModels();
    if (!failure)
        return;
    Announce(*this, QStringLiteral("Fehler: ") + ToQString(ErrorBoxText(*failure)));
    ShowErrorBox(*failure);
}

void TAssemblerForm::SyncModels()
{
    PrgStringGrid->SyncWithTable();
    protokollModel_->Sync();
    ShowAblauf();
}

TAblaufSettings TAssemblerForm::AblaufSettings() const
{
    TAblaufSettings settings;
    settings.Begrenzer = BegrenzerCheckBox->isChecked();
    settings.Grenze = EndlosSpinEdit->Value();
    const std::pair<QCheckBox*, TSpinEdit*> watches[] = {{Speicher1CheckBox, Speicher1SpinEdit},
                                                       {Speicher2CheckBox, Speicher2SpinEdit},
                                                       {Speicher3CheckBox, Speicher3SpinEdit}};
    static_assert(std::extent_v<decltype(watches)> == kSpeicherSlots);
    for (std::size_t i = 0; i < settings.Speicher.size(); ++i)
        settings.Speicher[i] = {watches[i].first->isChecked(), watches[i].second->Value()};
    return settings;
}

void TAssemblerForm::PrgStringGridClick(QObject*)
{
    GrowIfLastRowFilled(prgTable_);
}

void TAssemblerForm::PrgStringGridKeyDown(QObject* Sender, int, Qt::KeyboardModifiers)
{
    PrgStringGridClick(Sender);
}

void TAssemblerForm::FormCreate(QObject*)
{
    LabelAddresses(prgTable_);
}

void TAssemblerForm::CheckButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    ablauf_.Abbrechen();
    for (const std::string& notice : PrgCheckNotices(PrgCheck(prgTable_)))
        ShowNoticeBox(ToQString(notice));
}

void TAssemblerForm::AblaufButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    // The run empties the protocol, which then shows its rows from the first.
    AblaufListView->scrollToTop();
    ablauf_.Starten(AblaufSettings());
    ablauf_.BisHaltepunkt(haltepunkte_, false);
    schrittZeigen_ = ablauf_.Laeuft();
    // An error stops before this: the error box announces itself.
    if (!ablauf_.Laeuft())
        Announce(*AblaufListView, QStringLiteral("Ablauf beendet: ")
                                  + ProtokollRowSpeech(ablaufProtokoll_, int(ablaufProtokoll_.Rows().size()) - 1));
}

void TAssemblerForm::SpeichernSpeedButtonClick(QObject*)
{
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
    ablauf_.Vergessen();
    LoadProgram(prgTable_, LocalPath(fileName), TLoadSource::NoSpecialFile);
    programmDatei_ = fileName;
    // A completed load fixed the header row again, which shows the table from its first row.
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::ResetButtonClick(QObject*)
{
    vorfuehrung_->Anhalten();
    ablauf_.Vergessen();
    haltepunkte_.Leeren();
    ClearProgram(prgTable_);
}

void TAssemblerForm::LoeschenButtonClick(QObject*)
{
    if (vorfuehrung_->Spielt())
        return; // a demonstration takes no edits
    // The rows move, so what a step back would write back no longer belongs where it was.
    ablauf_.Vergessen();
    DeleteTwoRows(prgTable_);
}

void TAssemblerForm::EinfuegenButtonClick(QObject*)
{
    if (vorfuehrung_->Spielt())
        return; // a demonstration takes no edits
    // The rows move, so what a step back would write back no longer belongs where it was.
    ablauf_.Vergessen();
    InsertTwoRows(prgTable_);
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

void TAssemblerForm::AufgabeOeffnenClick(QObject*)
{
    if (!AufgabeDialog->Execute())
        return;
    // Read in full before anything changes: a bad task or starting program leaves all as it was.
    // Like a program file, a task comes from no FIFO or device that could hold the window.
    const QFileInfo datei(AufgabeDialog->FileName());
    if (datei.exists() && !datei.isFile())
        throw KelvaroError(std::string(Texts::kAccessDenied));
    TAufgabe aufgabe = AufgabeLesen(LocalPath(AufgabeDialog->FileName()));
    if (aufgabe.vorlage && HoldsNoProgram(prgTable_))
        VorlageLaden(*aufgabe.vorlage);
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

void TAssemblerForm::ProtokollExportierenClick(QObject*)
{
    if (ExportDialog->Execute())
        CsvSpeichern(LocalPath(ExportDialog->FileName()), ProtokollTabelle(ablaufProtokoll_));
}

TDruckAngaben TAssemblerForm::DruckAngaben(const TAblaufSettings& settings, std::size_t zeilen) const
{
    return {programmDatei_, QDate::currentDate(), prgTable_, settings, ablaufProtokoll_, zeilen};
}

void TAssemblerForm::DruckenClick(QObject*)
{
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(ablaufProtokoll_.Rows().size(), this);
    if (!zeilen)
        return;
    const TAblaufSettings settings = AblaufSettings();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("DruckVorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { AblaufDrucken(*target, DruckAngaben(settings, *zeilen)); });
    preview.exec();
}

void TAssemblerForm::AlsPdfSpeichernClick(QObject*)
{
    if (!PdfDialog->Execute())
        return;
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(ablaufProtokoll_.Rows().size(), this);
    if (!zeilen)
        return;
    CheckCreatable(PdfDialog->FileName());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfDialog->FileName());
    AblaufDrucken(printer, DruckAngaben(AblaufSettings(), *zeilen));
}
