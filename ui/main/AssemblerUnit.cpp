// The main window: its frame and controls, zoom and look, the one way an
// event reaches a handler, the handlers, and the parts it hands jobs to.
#include "AssemblerUnit.h"

#include "AssemblerMenus.h"
#include "ControlTexts.h"
#include "ui/widgets/MenuLeiste.h"
#include "base/KelvaroError.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "model/ProgramFile.h"
#include "ui/ablauf/AblaufSteuerung.h"
#include "ui/ansicht/Looks.h"
#include "ui/ansicht/ScreenFit.h"
#include "ui/ansicht/WindowFont.h"
#include "ui/ansicht/ZoomStyle.h"
#include "ui/aufgabe/AufgabeSteuerung.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/HandlerRun.h"
#include "ui/info/InfoUnit.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/protokoll/ProtokollAusgabe.h"
#include "ui/protokoll/ProtokollModel.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/text/CellText.h"
#include "ui/text/Speech.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinEdit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <type_traits>

namespace {

constexpr QSize kClientSize(591, 425);
constexpr QPoint kPlace(256, 252);
// A fixed-size dialog frame with system menu and close button. A window, not
// a dialog: window managers give a dialog no taskbar entry of its own.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QIcon NoIcon()
{
    QPixmap transparent(16, 16);
    transparent.fill(Qt::transparent);
    return QIcon(transparent);
}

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

} // namespace

TAssemblerForm::TAssemblerForm(QWidget* parent) : QMainWindow(parent, kFrame)
{
    SetUpFrame();
    zoomStyle_ = new TZoomStyle;
    zoomStyle_->setParent(this);
    prgTableModel_ = new TPrgTableModel(prgTable_, haltepunkte_, this);
    protokollModel_ = new TProtokollModel(ablaufProtokoll_, this);
    CreateClientArea();
    CreateParts();
    // The frame keeps the size of the client area and the bars around it.
    // Fixed now, before the window exists: a resize of the shown window
    // would take the designed place for the client area's, not the frame's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    ConnectEvents();
    SetTabOrder();
    DescribeControls(*this);
    connect(&ansicht_, &TAnsicht::ZoomChanged, this, [this] { ShowZoom(ansicht_.Factor()); });
    connect(&ansicht_, &TAnsicht::LookChanged, this, [this] { ShowLook(ansicht_.Look()); });
    new TScreenFit(*this);
    AblaufListView->setFocus();
    Ausfuehren([this] { FormCreate(); });
}

TAssemblerForm::~TAssemblerForm()
{
    // The look belongs to the application; the next window starts light.
    if (ansicht_.Look() != TLook::Hell)
        UseLook(TLook::Hell);
    // The views go before the table, the protocol and the check that they show.
    delete PrgStringGrid;
    delete AblaufListView;
    delete aufgabeSteuerung_;
}

void TAssemblerForm::SetUpFrame()
{
    setObjectName(QStringLiteral("AssemblerForm"));
    setWindowTitle(QStringLiteral("Kelvaro") + QString(16, u' ') + QStringLiteral("Lernprogramm - ")
                   + MakerWebAddress());
    setWindowIcon(NoIcon());
    setFont(WindowFont());
    UseLook(ansicht_.Look());
    UseButtonFace(*this);
    move(kPlace);
}

void TAssemblerForm::CreateClientArea()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);
    CreateControls(client);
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
    CreateProgramDialogs();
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

void TAssemblerForm::CreateProgramDialogs()
{
    OpenDialog = FileDialogOnDemand("OpenDialog", QStringLiteral("Assemblerprogramm laden"), QFileDialog::AcceptOpen,
                                    this);
    SaveDialog = FileDialogOnDemand("SaveDialog", QStringLiteral("Assemblerprogramm sichern"),
                                    QFileDialog::AcceptSave, this);
}

void TAssemblerForm::CreateParts()
{
    // Each part belongs to the window, as a child of it, and has its handlers run as the window's.
    const THandlerRun run = [this](const std::function<void()>& handler) { Ausfuehren(handler); };
    auto* menus = new TMenuLeiste(menuBar(), this);
    ablaufSteuerung_ = new TAblaufSteuerung(
        ablauf_, haltepunkte_, ablaufProtokoll_,
        {*this, *menus, *PrgStringGrid, *prgTableModel_, *AblaufListView, *AblaufButton},
        [this] { return AblaufSettings(); }, run);
    aufgabeSteuerung_ = new TAufgabeSteuerung(
        pruefung_, prgTable_, [this](const std::string& path) { VorlageLaden(path); }, *menus, run, this);
    auto* ausgabe = new TProtokollAusgabe(ablaufProtokoll_, prgTable_, programmDatei_,
                                          [this] { return AblaufSettings(); }, this);
    new TAssemblerMenus(*menus,
                        {.neu = [this] { ResetButtonClick(); },
                         .oeffnen = [this] { LadenSpeedButtonClick(); },
                         .speichern = [this] { SpeichernSpeedButtonClick(); },
                         .prgCheck = [this] { CheckButtonClick(); },
                         .befehle = [this] { InfoSpeedButtonClick(); }},
                        *ausgabe, ansicht_, run, this);
}

void TAssemblerForm::ConnectEvents()
{
    connect(PrgStringGrid, &TPrgStringGrid::Click, this,
            [this] { Ausfuehren([this] { PrgStringGridClick(); }); });
    connect(PrgStringGrid, &TPrgStringGrid::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) {
        Ausfuehren([=, this] { PrgStringGridKeyDown(key, shift); });
    });
    connect(PrgStringGrid, &TPrgStringGrid::Paste, this, [this](const QString& text) {
        Ausfuehren([&, this] { PrgStringGridPaste(text); });
    });
    const std::pair<QAbstractButton*, void (TAssemblerForm::*)()> clicks[] = {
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
                [this, handler] { Ausfuehren([=, this] { (this->*handler)(); }); });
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
    aufgabeSteuerung_->SetZoom(factor);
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

void TAssemblerForm::ShowLook(TLook look)
{
    UseLook(look);
    const TLookColours& colours = CurrentLookColours();
    setPalette(WindowPalette(look));
    for (QAbstractScrollArea* view : std::initializer_list<QAbstractScrollArea*>{PrgStringGrid, AblaufListView})
        zoomStyle_->OutlineScrollHandles(*view, colours.scrollHandle);
    zoomStyle_->ShowGridLines(*PrgStringGrid, colours.gridLines);
    PrgStringGrid->setFrameShadow(colours.flatTableFrame ? QFrame::Plain : QFrame::Sunken);
    if (infoForm_)
        infoForm_->ShowLook(look);
    aufgabeSteuerung_->ShowLook(colours.palette);
    // The address column takes its colours from the model, which tells no view of a new palette.
    PrgStringGrid->viewport()->update();
}

void TAssemblerForm::Ausfuehren(const std::function<void()>& handler)
{
    const std::optional<std::string> failure = RunOperation(handler);
    if (failure)
        ablaufSteuerung_->HandlerFailed(*failure);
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
    ablaufSteuerung_->ShowAblauf();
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
    ablauf_.Cancel();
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

void TAssemblerForm::ResetButtonClick()
{
    ablaufSteuerung_->AnhaltenClick();
    ablauf_.Forget();
    haltepunkte_.Clear();
    ClearProgram(prgTable_);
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

void TAssemblerForm::LoadStartFile(const QString& fileName)
{
    Ausfuehren([&] { LoadFile(fileName); });
}

void TAssemblerForm::LoadFile(const QString& fileName)
{
    ablauf_.Forget();
    LoadProgram(prgTable_, LocalPath(fileName), TLoadSource::NoSpecialFile);
    ShowLoaded(fileName);
}

void TAssemblerForm::VorlageLaden(const std::string& path)
{
    TPrgTable vorlage;
    LabelAddresses(vorlage);
    LoadProgram(vorlage, path, TLoadSource::NoSpecialFile);
    ablauf_.Forget(); // a load, as the load button's: no step back writes into the new program
    prgTable_ = std::move(vorlage);
    ShowLoaded(QFile::decodeName(QByteArray::fromStdString(path)));
}

void TAssemblerForm::ShowLoaded(const QString& fileName)
{
    programmDatei_ = fileName;
    // A completed load fixed the header row again, which shows the table from its first row.
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::ZeilenpaarAendern(void (*aendern)(TPrgTable&))
{
    if (ablaufSteuerung_->Spielt())
        return; // a demonstration takes no edits
    // The rows move, so what a step back would write back no longer belongs where it was.
    ablauf_.Forget();
    aendern(prgTable_);
}
