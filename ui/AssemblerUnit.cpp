#include "AssemblerUnit.h"

#include "AblaufListView.h"
#include "AppFrame.h"
#include "CellText.h"
#include "FileDialog.h"
#include "InfoUnit.h"
#include "PrgStringGrid.h"
#include "PrgTableModel.h"
#include "ProtokollModel.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "WindowFont.h"
#include "interpreter/PrgCheck.h"
#include "model/Editing.h"
#include "model/ProgramFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kClientSize(591, 425);
constexpr QPoint kPlace(256, 252);
// A fixed-size dialog frame with system menu and close button. A window, not
// a dialog: window managers give a dialog no taskbar entry of its own.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

template <class TControl>
TControl* Placed(TControl* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QLatin1String(name));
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

// The info window that start-up created beside the main window.
TInfoForm* InfoForm()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* info = qobject_cast<TInfoForm*>(window))
            return info;
    return nullptr;
}

} // namespace

TAssemblerForm::TAssemblerForm(QWidget* parent) : QWidget(parent, kFrame)
{
    setObjectName(QStringLiteral("AssemblerForm"));
    setWindowTitle(QStringLiteral("Kelvaro") + QString(16, u' ') + QStringLiteral("Lernprogramm - ")
                   + MakerWebAddress());
    setWindowIcon(NoIcon());
    setFont(WindowFont());
    UseButtonFace(*this);
    setFixedSize(kClientSize);
    move(kPlace);

    prgTableModel_ = new TPrgTableModel(prgTable_, this);
    protokollModel_ = new TProtokollModel(ablaufProtokoll_, this);
    CreateControls();
    ConnectEvents();
    SetTabOrder();
    AblaufListView->setFocus();
    Ausfuehren([this] { FormCreate(this); });
}

TAssemblerForm::~TAssemblerForm()
{
    // The views go before the table and the protocol that they show.
    delete PrgStringGrid;
    delete AblaufListView;
}

void TAssemblerForm::CreateControls()
{
    PrgStringGrid = Placed(new TPrgStringGrid(this), "PrgStringGrid", {8, 8, 137, 409});
    PrgStringGrid->SetTableModel(prgTableModel_);
    AblaufButton = PushButton(this, "AblaufButton", {160, 16, 89, 25}, QStringLiteral("Ablauf starten"));
    AblaufListView = Placed(new TAblaufListView(this), "AblaufListView", {264, 8, 321, 409});
    AblaufListView->setModel(protokollModel_);
    CheckButton = PushButton(this, "CheckButton", {160, 48, 89, 25}, QStringLiteral("Prg-Check"));
    ResetButton = PushButton(this, "ResetButton", {160, 80, 89, 25}, QStringLiteral("Neu"));
    LadenSpeedButton = Placed(new TSpeedButton(TSpeedPicture::OpenFolder, this), "LadenSpeedButton",
                              {160, 128, 23, 22});
    SpeichernSpeedButton = Placed(new TSpeedButton(TSpeedPicture::FloppyDisk, this), "SpeichernSpeedButton",
                                  {192, 128, 23, 22});
    InfoSpeedButton = Placed(new TSpeedButton(TSpeedPicture::QuestionMark, this), "InfoSpeedButton",
                             {224, 128, 23, 22});
    EinfuegenButton = PushButton(this, "EinfuegenButton", {144, 176, 105, 17},
                                 QStringLiteral("2 Zeilen einf\u00FCgen"));
    LoeschenButton = PushButton(this, "LoeschenButton", {144, 200, 105, 17},
                                QStringLiteral("2 Zeilen l\u00F6schen"));
    CreateSettingControls();
    OpenDialog = new TFileDialog(QStringLiteral("Assemblerprogramm laden"), QFileDialog::AcceptOpen, this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    SaveDialog = new TFileDialog(QStringLiteral("Assemblerprogramm sichern"), QFileDialog::AcceptSave, this);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
}

void TAssemblerForm::CreateSettingControls()
{
    BegrenzerCheckBox = CheckBox(this, "BegrenzerCheckBox", {168, 232, 73, 17}, QStringLiteral("Begrenzer"));
    EndlosSpinEdit = SpinEdit(this, "EndlosSpinEdit", {168, 256, 73, 22}, 50, 1000, 100);
    Label1 = Placed(new QLabel(QStringLiteral("aufgelistete Speicherzellen"), this), "Label1", {168, 288, 69, 26});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Speicher1CheckBox = CheckBox(this, "Speicher1CheckBox", {160, 328, 17, 17});
    Speicher1SpinEdit = SpinEdit(this, "Speicher1SpinEdit", {184, 325, 71, 22}, 901, 999, 901);
    Speicher2CheckBox = CheckBox(this, "Speicher2CheckBox", {160, 363, 17, 17});
    Speicher2SpinEdit = SpinEdit(this, "Speicher2SpinEdit", {184, 360, 71, 22}, 901, 999, 901);
    Speicher3CheckBox = CheckBox(this, "Speicher3CheckBox", {160, 400, 17, 17});
    Speicher3SpinEdit = SpinEdit(this, "Speicher3SpinEdit", {184, 397, 71, 22}, 901, 999, 901);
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
    SyncModels();
    if (failure)
        ShowErrorBox(*failure);
}

void TAssemblerForm::SyncModels()
{
    PrgStringGrid->SyncWithTable();
    protokollModel_->Sync();
}

TAblaufSettings TAssemblerForm::AblaufSettings() const
{
    TAblaufSettings settings;
    settings.Begrenzer = BegrenzerCheckBox->isChecked();
    settings.Grenze = EndlosSpinEdit->Value();
    const std::pair<QCheckBox*, TSpinEdit*> watches[] = {{Speicher1CheckBox, Speicher1SpinEdit},
                                                       {Speicher2CheckBox, Speicher2SpinEdit},
                                                       {Speicher3CheckBox, Speicher3SpinEdit}};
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
    for (const std::string& notice : PrgCheckNotices(PrgCheck(prgTable_)))
        ShowNoticeBox(ToQString(notice));
}

void TAssemblerForm::AblaufButtonClick(QObject*)
{
    // The run empties the protocol, which then shows its rows from the first.
    AblaufListView->scrollToTop();
    AblaufStarten(prgTable_, AblaufSettings(), ablaufProtokoll_);
}

void TAssemblerForm::SpeichernSpeedButtonClick(QObject*)
{
    if (SaveDialog->Execute())
        SaveProgram(prgTable_, QFile::encodeName(SaveDialog->FileName()).toStdString());
}

void TAssemblerForm::LadenSpeedButtonClick(QObject*)
{
    if (!OpenDialog->Execute())
        return;
    LoadProgram(prgTable_, QFile::encodeName(OpenDialog->FileName()).toStdString());
    // A completed load fixed the header row again, which shows the table from its first row.
    PrgStringGrid->SyncWithTable();
    PrgStringGrid->scrollToTop();
}

void TAssemblerForm::ResetButtonClick(QObject*)
{
    ClearProgram(prgTable_);
}

void TAssemblerForm::LoeschenButtonClick(QObject*)
{
    DeleteTwoRows(prgTable_);
}

void TAssemblerForm::EinfuegenButtonClick(QObject*)
{
    InsertTwoRows(prgTable_);
}

void TAssemblerForm::InfoSpeedButtonClick(QObject*)
{
    // Shown if hidden, then raised; its place, size and state stay as the user left them.
    TInfoForm* info = InfoForm();
    if (!info)
        return;
    if (info->isHidden())
        info->show();
    info->raise();
    info->activateWindow();
}
