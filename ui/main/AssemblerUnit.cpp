// The main window as a whole: its frame, zoom and look, the one way an
// event reaches a handler, and the run settings the controls hold.
#include "AssemblerUnit.h"

#include "ui/protokoll/AblaufListView.h"
#include "ui/ansicht/Ansicht.h"
#include "ui/frame/AppFrame.h"
#include "ui/aufgabe/AufgabeSteuerung.h"
#include "ui/text/CellText.h"
#include "ControlTexts.h"
#include "ui/info/InfoUnit.h"
#include "ui/ansicht/Looks.h"
#include "AssemblerMenus.h"
#include "MenuLeiste.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/protokoll/ProtokollAusgabe.h"
#include "ui/protokoll/ProtokollModel.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/text/Speech.h"
#include "ui/ablauf/AblaufSteuerung.h"
#include "ui/ansicht/WindowFont.h"
#include "ui/ansicht/ZoomStyle.h"
#include "base/KelvaroError.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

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
    AblaufListView->setFocus();
    Ausfuehren([this] { FormCreate(); });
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

void TAssemblerForm::CreateParts()
{
    menuLeiste_ = new TMenuLeiste(menuBar(), this);
    ablaufSteuerung_ = new TAblaufSteuerung(
        ablauf_, haltepunkte_, ablaufProtokoll_,
        {*this, *menuLeiste_, *PrgStringGrid, *prgTableModel_, *AblaufListView, *AblaufButton},
        [this] { return AblaufSettings(); }, HandlerRun());
    aufgabeSteuerung_ = new TAufgabeSteuerung(
        pruefung_, prgTable_, [this](const std::string& path) { VorlageLaden(path); }, *menuLeiste_, HandlerRun(), this);
    protokollAusgabe_ = new TProtokollAusgabe(ablaufProtokoll_, prgTable_, programmDatei_,
                                              [this] { return AblaufSettings(); }, this);
    new TAssemblerMenus(*menuLeiste_,
                        {.neu = [this] { ResetButtonClick(); },
                         .oeffnen = [this] { LadenSpeedButtonClick(); },
                         .speichern = [this] { SpeichernSpeedButtonClick(); },
                         .prgCheck = [this] { CheckButtonClick(); },
                         .befehle = [this] { InfoSpeedButtonClick(); }},
                        *protokollAusgabe_, ansicht_, HandlerRun(), this);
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

THandlerRun TAssemblerForm::HandlerRun()
{
    return [this](const std::function<void()>& handler) { Ausfuehren(handler); };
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
