// The main window: its frame and controls, zoom and look, the one way an
// event reaches a handler, the handlers, and the parts it hands jobs to.
#include "AssemblerUnit.h"

#include "AssemblerMenus.h"
#include "ControlTexts.h"
#include "ui/widgets/MenuLeiste.h"
#include "base/KelvaroError.h"
#include "ui/ablauf/AblaufSteuerung.h"
#include "ui/ablauf/Tafelleiste.h"
#include "ui/ansicht/Looks.h"
#include "ui/ansicht/ScreenFit.h"
#include "ui/ansicht/WindowFont.h"
#include "ui/ansicht/ZoomStyle.h"
#include "ui/aufgabe/AufgabeSteuerung.h"
#include "ui/prozessor/ProzessorSteuerung.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/FocusReturn.h"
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
#include "ui/widgets/Tasten.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>

#include <type_traits>

namespace {

constexpr QSize kClientSize(591, 425);
const QString kZoomZuGross = QStringLiteral("größer passt nicht auf diesen Bildschirm");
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
    prgTableModel_ = new TPrgTableModel(
        arbeitsplatz_.Table(), arbeitsplatz_.Haltepunkte(),
        {.typeIntoCell = [this](int32_t row, std::string_view text) { arbeitsplatz_.TypeIntoCell(row, text); },
         .chooseRow = [this](int32_t row) { arbeitsplatz_.ChooseRow(row); }},
        this);
    protokollModel_ = new TProtokollModel(
        arbeitsplatz_.Protokoll(),
        [this](int row, std::string text) { arbeitsplatz_.TypeIntoSchritt(row, std::move(text)); }, this);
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
    ansicht_.SetZoomLimit([this] { return LargestZoomOnScreen(); });
    connect(&ansicht_, &TAnsicht::ZoomLimited, this,
            [this] { statusBar()->showMessage(kZoomZuGross); });
    connect(new TScreenFit(*this), &TScreenFit::FrameResized, this, [this] { FollowFrame(); });
    AblaufListView->setFocus();
    arbeitsplatz_.Listen([this](TParts changed) { ShowChanges(changed); });
    ShowChanges({TPart::Table, TPart::Protokoll, TPart::Ablauf, TPart::Haltepunkte});
}

TAssemblerForm::~TAssemblerForm()
{
    // The look belongs to the application; the next window starts light.
    if (ansicht_.Look() != TLook::Hell)
        UseLook(TLook::Hell);
    // The views go before the workplace that they show.
    delete PrgStringGrid;
    delete AblaufListView;
    delete aufgabeSteuerung_;
    delete prozessorSteuerung_;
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
    new TKontextMenuTaste(this);
    ablaufSteuerung_ = new TAblaufSteuerung(
        arbeitsplatz_, {*this, *menus, *PrgStringGrid, *prgTableModel_, *AblaufListView, *AblaufButton},
        [this] { return AblaufSettings(); }, run);
    new TTafelleiste(*this, ablaufSteuerung_->TafelItems(), ansicht_, kClientSize.width());
    aufgabeSteuerung_ = new TAufgabeSteuerung(arbeitsplatz_, *menus, run, this);
    auto* ausgabe = new TProtokollAusgabe(
        arbeitsplatz_, [this] { return AblaufSettings(); }, this);
    assemblerMenus_ = new TAssemblerMenus(*menus,
                                          {.neu = [this] { ResetButtonClick(); },
                                           .oeffnen = [this] { LadenSpeedButtonClick(); },
                                           .speichern = [this] { SpeichernSpeedButtonClick(); },
                                           .rueckgaengig = [this] { RueckgaengigClick(); },
                                           .wiederholen = [this] { WiederholenClick(); },
                                           .prgCheck = [this] { CheckButtonClick(); },
                                           .befehle = [this] { InfoSpeedButtonClick(); }},
                                          *ausgabe, ansicht_, run, this);
    // Its item closes the "Ansicht" menu.
    prozessorSteuerung_ = new TProzessorSteuerung(arbeitsplatz_, *menus, run, this);
    ablaufSteuerung_->SetProzessor(*prozessorSteuerung_);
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
    // A frame resized on the way is the zoom's own, not the window manager's.
    const QScopedValueRollback showing(showingZoom_, true);
    statusBar()->clearMessage();
    KeepZoom(*this, factor);
    setFont(WindowFont(factor));
    centralWidget()->setFixedSize(Scaled(kClientSize, factor));
    ZoomControls(factor);
    // Menus open as windows of their own, which take no font from the window.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setFont(factor == 1.0 ? QFont() : WindowFont(factor));
    if (infoForm_)
        infoForm_->SetZoom(factor);
    // The frame takes the new size of the client area and the bars at once.
    layout()->activate();
    FitOnScreen(*this);
    shownZoom_ = ansicht_.Zoom();
    // Beside the main window as it now stands.
    aufgabeSteuerung_->SetZoom(factor);
    prozessorSteuerung_->SetZoom(factor);
}

int TAssemblerForm::LargestZoomOnScreen() const
{
    // The fixed size is the layout's at once; the window system may take a while to show it.
    const TZoomedFrame frame{kClientSize, minimumSize() - centralWidget()->size(), frameGeometry().size() - size(),
                             shownZoom_};
    return LargestFittingZoom(frame, screen()->availableGeometry().size(), TAnsicht::kMinZoom, TAnsicht::kMaxZoom);
}

void TAssemblerForm::FollowFrame()
{
    // The window manager's frame, first known now, may leave the zoom too large.
    if (showingZoom_)
        return;
    ansicht_.SetZoom(ansicht_.Zoom());
    aufgabeSteuerung_->FollowMainWindow();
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
    prozessorSteuerung_->ShowLook(colours);
    // The address column takes its colours from the model, which tells no view of a new palette.
    PrgStringGrid->viewport()->update();
}

void TAssemblerForm::Ausfuehren(const std::function<void()>& handler)
{
    const TFocusReturn focus;
    // The workplace told the views of what the handler did up to its error.
    const std::optional<std::string> failure = RunOperation(handler);
    if (!failure)
        return;
    arbeitsplatz_.OperationFailed(*failure);
    ablaufSteuerung_->FehlerZeigen();
    Announce(*this, QStringLiteral("Fehler: ") + ToQString(ErrorBoxText(*failure)));
    ShowErrorBox(*failure);
    focus.Restore();
}

void TAssemblerForm::ShowChanges(TParts changed)
{
    // The status line speaks of the operation again; a hint of the run's own stays its time.
    if (statusBar()->currentMessage() == kZoomZuGross)
        statusBar()->clearMessage();
    assemblerMenus_->ShowHistory(arbeitsplatz_.CanUndo(), arbeitsplatz_.CanRedo());
    // A cell typed into or a row chosen: the model tells of it, and only the
    // status line and the marks, which read the edited cell, follow it.
    if (prgTableModel_->HandsOnEdit() || protokollModel_->HandsOnEdit())
        return ablaufSteuerung_->ShowAblauf();
    const bool table = changed.Contains(TPart::Table);
    // The marks and the breakpoints' dots are the table's; what may be edited is the run's.
    if (table || changed.Contains(TPart::Haltepunkte) || changed.Contains(TPart::Ablauf))
        PrgStringGrid->SyncWithTable();
    // A task's starting program replaced the table: shown from its first row, as a load's.
    if (table && changed.Contains(TPart::Aufgabe))
        PrgStringGrid->scrollToTop();
    if (changed.Contains(TPart::Protokoll) || changed.Contains(TPart::Ablauf))
        protokollModel_->Sync();
    if (table || changed.Contains(TPart::Protokoll) || changed.Contains(TPart::Ablauf)
        || changed.Contains(TPart::Haltepunkte))
        ablaufSteuerung_->ShowAblauf();
    if (changed.Contains(TPart::Aufgabe))
        aufgabeSteuerung_->ShowAufgabe();
    // The task's prediction scores the steps of the run.
    if (changed.Contains(TPart::Aufgabe) || changed.Contains(TPart::Ablauf))
        aufgabeSteuerung_->ShowVorhersage();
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
    arbeitsplatz_.KeyOrClickInTable();
}

void TAssemblerForm::PrgStringGridKeyDown(int, Qt::KeyboardModifiers)
{
    arbeitsplatz_.KeyOrClickInTable();
}

void TAssemblerForm::PrgStringGridPaste(const QString& Text)
{
    arbeitsplatz_.Paste(ToCp1252(Text));
}

void TAssemblerForm::CheckButtonClick()
{
    const TFocusReturn focus;
    for (const std::string& notice : arbeitsplatz_.PrgCheck())
        ShowNoticeBox(ToQString(notice));
    focus.Restore();
}

void TAssemblerForm::AblaufButtonClick()
{
    ablaufSteuerung_->Ablaufen();
}

void TAssemblerForm::SpeichernSpeedButtonClick()
{
    if (SaveDialog->Execute())
        arbeitsplatz_.Save(LocalPath(SaveDialog->FileName()));
}

void TAssemblerForm::LadenSpeedButtonClick()
{
    arbeitsplatz_.StopVorfuehrung();
    if (OpenDialog->Execute())
        LoadFile(OpenDialog->FileName());
}

void TAssemblerForm::ResetButtonClick()
{
    arbeitsplatz_.NewProgram();
}

void TAssemblerForm::LoeschenButtonClick()
{
    arbeitsplatz_.DeleteTwoRows();
}

void TAssemblerForm::EinfuegenButtonClick()
{
    arbeitsplatz_.InsertTwoRows();
}

void TAssemblerForm::RueckgaengigClick()
{
    // An open cell editor's text is in its cell already: the undo takes it back whole.
    PrgStringGrid->CommitEditor();
    arbeitsplatz_.Undo();
}

void TAssemblerForm::WiederholenClick()
{
    PrgStringGrid->CommitEditor();
    arbeitsplatz_.Redo();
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

void TAssemblerForm::OpenStartAufgabe(const QString& fileName)
{
    Ausfuehren([&] { aufgabeSteuerung_->OpenAufgabe(fileName); });
}

void TAssemblerForm::LoadFile(const QString& fileName)
{
    arbeitsplatz_.Load(LocalPath(fileName));
    // A completed load fixed the header row again, which shows the table from its first row.
    PrgStringGrid->scrollToTop();
}
