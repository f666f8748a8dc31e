#include "InfoUnit.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/Looks.h"
#include "ui/ansicht/ScreenFit.h"
#include "ui/frame/ProgramIcon.h"
#include "ui/frame/TaskbarEntry.h"
#include "ui/ansicht/WindowFont.h"
#include "ui/ansicht/ZoomStyle.h"

#include "base/InfoTexts.h"

#include <QLabel>
#include <QShowEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

namespace {

// Designed as 493 x 567 with frame and caption bar. Until the window is
// shown its frame is unknown, so the client area first takes off the frame
// of a sizeable window (4 px each side) and the caption bar (19 px) of the
// design screen; the first showing corrects this by the real frame, where
// the platform knows it by then.
constexpr QSize kWindowSize(493, 567);
constexpr QSize kClientSize(493 - 2 * 4, 567 - 2 * 4 - 19);
constexpr QPoint kPlace(622, 154);

struct TLabelPlace {
    QLabel* TInfoForm::*label;
    int left;
    int top;
    int wrapWidth; // 0: one line, as wide as its text
};

// In declaration order; on screen Label17 stands between Label14 and Label15.
const std::array<TLabelPlace, InfoTexts::kLabels> kLabelPlaces{{
    {&TInfoForm::Label1, 8, 8, 447},
    {&TInfoForm::Label2, 8, 64, 0},
    {&TInfoForm::Label3, 8, 80, 0},
    {&TInfoForm::Label4, 8, 97, 435},
    {&TInfoForm::Label5, 8, 130, 0},
    {&TInfoForm::Label6, 8, 147, 0},
    {&TInfoForm::Label7, 8, 164, 460},
    {&TInfoForm::Label8, 8, 196, 444},
    {&TInfoForm::Label9, 8, 229, 450},
    {&TInfoForm::Label10, 8, 262, 450},
    {&TInfoForm::Label11, 8, 295, 0},
    {&TInfoForm::Label12, 8, 312, 442},
    {&TInfoForm::Label13, 8, 352, 449},
    {&TInfoForm::Label14, 8, 400, 452},
    {&TInfoForm::Label15, 8, 448, 435},
    {&TInfoForm::Label16, 120, 480, 0},
    {&TInfoForm::Label17, 8, 432, 444},
    {&TInfoForm::Label18, 328, 496, 0},
}};

QString LabelText(const InfoTexts::TLabelText& text)
{
    return QString::fromUtf8(text.Text) + QString(text.Blanks, u' ') + QString::fromUtf8(text.Rest);
}

// A label takes the size of its text: one line, or the lines that its
// text breaks into at the given width.
void SizeToText(QLabel& label, int wrapWidth)
{
    if (wrapWidth > 0)
        label.resize(wrapWidth, label.heightForWidth(wrapWidth));
    else
        label.resize(label.sizeHint());
}

QLabel* CreateLabel(const TLabelPlace& place, const InfoTexts::TLabelText& text, int number, QWidget* parent)
{
    auto* label = new QLabel(LabelText(text), parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(place.wrapWidth > 0);
    label->setAutoFillBackground(true);
    return label;
}

void ShowAsLink(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

QString MakerWebAddress()
{
    return QString::fromUtf8(InfoTexts::kMakerWebAddress);
}

TInfoForm::TInfoForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Kelvaro   -  Info"));
    setAccessibleName(QStringLiteral("Hilfe zu den Befehlen"));
    setWindowIcon(ProgramIcon());
    // A hidden info window must not keep the program alive, nor may closing it end it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont());
    UseButtonFace(*this);

    zoomStyle_ = new TZoomStyle;
    zoomStyle_->setParent(this);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("InfoScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidget(CreateLabels());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    PlaceLabels();
    resize(kClientSize);
    move(kPlace);
    new TScreenFit(*this);
}

void TInfoForm::SetZoom(double factor)
{
    zoom_ = factor;
    setFont(WindowFont(factor));
    ZoomScrollBars(*zoomStyle_, *findChild<QScrollArea*>(QStringLiteral("InfoScrollArea")), factor);
    PlaceLabels();
    // The frame is the window manager's and does not grow with the zoom.
    const QSize frame = frameFitted_ ? frameGeometry().size() - size() : kWindowSize - kClientSize;
    resize(Scaled(kWindowSize, factor) - frame);
    FitOnScreen(*this);
}

void TInfoForm::ShowLook(TLook look)
{
    const TLookColours colours = LookColours(look);
    setPalette(WindowPalette(look));
    ShowAsLink(*Label18, colours.link);
    zoomStyle_->OutlineScrollHandles(*findChild<QScrollArea*>(QStringLiteral("InfoScrollArea")), colours.scrollHandle);
}

void TInfoForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by the program, not mapped again by the window manager: the
    // window is not on screen yet.
    if (!event->spontaneous())
        LeaveOffTheTaskbar(*this);
    if (!frameFitted_) {
        frameFitted_ = true;
        const QSize frame = frameGeometry().size() - size();
        if (!frame.isNull())
            resize(Scaled(kWindowSize, zoom_) - frame);
    }
}

void TInfoForm::PlaceLabels()
{
    Label18->setFont(InfoLinkFont(zoom_));
    for (const TLabelPlace& place : kLabelPlaces) {
        QLabel& label = *(this->*place.label);
        label.move(Scaled(QPoint(place.left, place.top), zoom_));
        SizeToText(label, Scaled(place.wrapWidth, zoom_));
    }
    // The scroll range is the area the labels cover, from the window's corner.
    const QRect covered = labels_->childrenRect();
    labels_->setFixedSize(covered.right() + 1, covered.bottom() + 1);
}

QWidget* TInfoForm::CreateLabels()
{
    // Created as a child so that the labels measure their texts in the window's font.
    labels_ = new QWidget(this);
    for (std::size_t i = 0; i < kLabelPlaces.size(); ++i)
        this->*kLabelPlaces[i].label = CreateLabel(kLabelPlaces[i], InfoTexts::kLabelTexts[i], int(i) + 1, labels_);
    ShowAsLink(*Label18, Qt::blue);
    return labels_;
}
