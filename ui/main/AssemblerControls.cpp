// The main window's controls at their designed places, the dialogs it opens,
// and the buttons wired to their handlers.
#include "AssemblerUnit.h"

#include "ui/protokoll/AblaufListView.h"
#include "ui/ansicht/Ansicht.h"
#include "ui/widgets/FileDialog.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/protokoll/ProtokollModel.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/ansicht/ZoomStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Each control keeps its designed place, from which every zoom places it.
constexpr auto kDesignedPlace = "designedPlace";

// Returns the control with its own type, so that a new expression can be wrapped and assigned in
// one go. The rectangle is stored unscaled: a button 89 wide that was zoomed and then set back to
// 1.0 is 89 wide again, with no rounding left over from the steps between.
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

// The range and the starting value go to the constructor, in the order minimum, maximum, value.
TSpinEdit* SpinEdit(QWidget* form, const char* name, const QRect& geometry, int32_t minimum, int32_t maximum,
                    int32_t value)
{
    return Placed(new TSpinEdit(minimum, maximum, value, form), name, geometry);
}

} // namespace

// Both models must exist before this runs, as they are handed to their views here. ConnectEvents,
// SetTabOrder and ZoomControls use the pointers set here, so they must come later. The rectangles
// are client area coordinates at zoom 1.0; the protocol list, for example, ends at 264 + 321 = 585
// of the 591 px width.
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

// The dialogs are children of the window, not of the client area, so ZoomControls does not reach
// them. The load and save handlers call Execute first and read FileName after it has returned
// true.
void TAssemblerForm::CreateProgramDialogs()
{
    OpenDialog = new TFileDialog(QStringLiteral("Assemblerprogramm laden"), QFileDialog::AcceptOpen, this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    SaveDialog = new TFileDialog(QStringLiteral("Assemblerprogramm sichern"), QFileDialog::AcceptSave, this);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
}

// AblaufSettings reads these controls whenever settings for a run are asked for; their values are
// kept nowhere else in the window.
void TAssemblerForm::CreateSettingControls(QWidget* client)
{
    BegrenzerCheckBox = CheckBox(client, "BegrenzerCheckBox", {168, 232, 73, 17}, QStringLiteral("Begrenzer"));
    // Accepts 50 to 1000 and starts at 100. The value is passed on as Grenze, and the check box
    // above it separately as Begrenzer.
    EndlosSpinEdit = SpinEdit(client, "EndlosSpinEdit", {168, 256, 73, 22}, 50, 1000, 100);
    Label1 = Placed(new QLabel(QStringLiteral("aufgelistete Speicherzellen"), client), "Label1", {168, 288, 69, 26});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    // Three pairs of a check box without caption and its field, which AblaufSettings reads as
    // slots 0 to 2. Each box stands 3 px below the top of its field (328 against 325), which
    // centres its 17 px on the field's 22 px. The fields take 901 to 999.
    Speicher1CheckBox = CheckBox(client, "Speicher1CheckBox", {160, 328, 17, 17});
    Speicher1SpinEdit = SpinEdit(client, "Speicher1SpinEdit", {184, 325, 71, 22}, 901, 999, 901);
    Speicher2CheckBox = CheckBox(client, "Speicher2CheckBox", {160, 363, 17, 17});
    Speicher2SpinEdit = SpinEdit(client, "Speicher2SpinEdit", {184, 360, 71, 22}, 901, 999, 901);
    Speicher3CheckBox = CheckBox(client, "Speicher3CheckBox", {160, 400, 17, 17});
    Speicher3SpinEdit = SpinEdit(client, "Speicher3SpinEdit", {184, 397, 71, 22}, 901, 999, 901);
}

// Every connection goes through Ausfuehren, which reports a handler's failure in an error box and
// then gives the focus back. A handler connected directly would miss that.
void TAssemblerForm::ConnectEvents()
{
    connect(PrgStringGrid, &TPrgStringGrid::Click, this,
            [this] { Ausfuehren([this] { PrgStringGridClick(); }); });
    connect(PrgStringGrid, &TPrgStringGrid::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) {
        Ausfuehren([=, this] { PrgStringGridKeyDown(key, shift); });
    });
    // The text may be captured by reference because Ausfuehren runs the handler before it returns.
    connect(PrgStringGrid, &TPrgStringGrid::Paste, this, [this](const QString& text) {
        Ausfuehren([&, this] { PrgStringGridPaste(text); });
    });
    // QAbstractButton is the common base through which push buttons and speed buttons share one
    // table. A new button needs a handler without parameters and a row here.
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
    // The pair is taken by value and the handler copied into the lambda, since the table is gone
    // by the time of a click.
    for (auto [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { Ausfuehren([=, this] { (this->*handler)(); }); });
}

// The factor is the whole zoom, not a step from the last one. zoomStyle_ must exist already, as
// the check boxes and scroll bars get their size through it.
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
    // The list type is spelled out because the two views have different pointer types, from which
    // no common one would be deduced.
    for (QAbstractScrollArea* view : std::initializer_list<QAbstractScrollArea*>{PrgStringGrid, AblaufListView})
        ZoomScrollBars(*zoomStyle_, *view, factor);
    // Direct children are enough, since the inner parts of a grid or field are laid out by their
    // owner. A child without a designed place stays where it is. At factor 2, {160, 16, 89, 25}
    // becomes {320, 32, 178, 50}.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const QVariant place = control->property(kDesignedPlace); place.isValid())
            control->setGeometry(Scaled(place.toRect(), factor));
}

void TAssemblerForm::SetTabOrder()
{
    // The order differs from the one on screen: from the protocol list the focus goes to the three
    // cell fields before the check button. The speed buttons are not part of the chain.
    QWidget* const order[] = {PrgStringGrid, AblaufButton, AblaufListView, Speicher1SpinEdit,
                              Speicher2SpinEdit, Speicher3SpinEdit, CheckButton, EndlosSpinEdit,
                              BegrenzerCheckBox, Speicher1CheckBox, Speicher2CheckBox, Speicher3CheckBox,
                              ResetButton, EinfuegenButton, LoeschenButton};
    // Each call puts one control right behind the one before it, so the pairs must be linked from
    // front to back; 15 controls take 14 calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
