// The main window as a whole: its frame, zoom and look, the one way an
// event reaches a handler, and the run settings the controls hold.
#include "AssemblerUnit.h"

#include "AblaufListView.h"
#include "Ansicht.h"
#include "AppFrame.h"
#include "AufgabeUnit.h"
#include "CellText.h"
#include "ControlTexts.h"
#include "InfoUnit.h"
#include "Looks.h"
#include "MenuLeiste.h"
#include "PrgStringGrid.h"
#include "PrgTableModel.h"
#include "ProtokollModel.h"
#include "SpinEdit.h"
#include "Speech.h"
#include "Vorfuehrung.h"
#include "WindowFont.h"
#include "ZoomStyle.h"
#include "base/KelvaroError.h"

#include <QCheckBox>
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
    vorfuehrung_ = new TVorfuehrung(this);
    protokollModel_ = new TProtokollModel(ablaufProtokoll_, this);
    CreateClientArea();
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
    AufgabeForm->setPalette(colours.palette);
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

void TAssemblerForm::Ausfuehren(const std::function<void()>& handler)
{
    const std::optional<std::string> failure = RunOperation(handler);
    if (failure && ablauf_.State() == TAblaufState::Fehler)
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
