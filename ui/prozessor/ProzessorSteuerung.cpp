#include "ProzessorSteuerung.h"

#include "ProzessorDruck.h"
#include "ProzessorBild.h"
#include "ProzessorForm.h"
#include "ui/ansicht/Looks.h"
#include "ui/ansicht/PlaceBeside.h"
#include "ui/protokoll/DruckVorschau.h"
#include "ui/frame/AppFrame.h"
#include "ui/widgets/MenuLeiste.h"
#include "workplace/Arbeitsplatz.h"

#include <QMenu>
#include <QPrinter>
#include <QPushButton>

namespace {

// Shows the view's state when a phase was played, also when its step failed.
class TShowAtEnd {
public:
    explicit TShowAtEnd(TProzessorSteuerung& steuerung) : steuerung_(steuerung) {}
    TShowAtEnd(const TShowAtEnd&) = delete;
    TShowAtEnd& operator=(const TShowAtEnd&) = delete;
    ~TShowAtEnd() { steuerung_.ShowPhase(); }

private:
    TProzessorSteuerung& steuerung_;
};

} // namespace

TProzessorSteuerung::TProzessorSteuerung(TArbeitsplatz& arbeitsplatz, TMenuLeiste& menus, THandlerRun run,
                                         QWidget* window)
    : QObject(window),
      arbeitsplatz_(arbeitsplatz),
      run_(std::move(run)),
      blick_(arbeitsplatz),
      form_(new TProzessorForm(blick_, window))
{
    setObjectName(QStringLiteral("ProzessorSteuerung"));
    menus.Menu(TMenu::Ansicht)->addSeparator();
    menus.AddItem(TMenu::Ansicht, "ProzessorAction", QStringLiteral("Prozessor"), QKeySequence(Qt::CTRL | Qt::Key_R),
                  [this] { run_([this] { ProzessorClick(); }); });
    // F7, F8, the zoom and the other keys of the run and the view work in this window too.
    form_->addActions(menus.Menu(TMenu::Ablauf)->actions());
    form_->addActions(menus.Menu(TMenu::Ansicht)->actions());
    connect(form_->DruckenButton, &QPushButton::clicked, this, [this] { run_([this] { DruckenClick(); }); });
    connect(form_->NaechstePhaseButton, &QPushButton::clicked, this, &TProzessorSteuerung::NaechstePhaseClicked);
    connect(form_, &TProzessorForm::Geoeffnet, this, &TProzessorSteuerung::OffenChanged);
    connect(form_, &TProzessorForm::Geschlossen, this, &TProzessorSteuerung::OffenChanged);
}

TProzessorSteuerung::~TProzessorSteuerung()
{
    delete form_;
}

bool TProzessorSteuerung::IsOffen() const
{
    return !form_->isHidden();
}

void TProzessorSteuerung::ProzessorClick()
{
    ShowBeside();
}

void TProzessorSteuerung::ShowBeside()
{
    if (form_->isHidden()) {
        form_->Sync();
        form_->show(); // first, so that the window has its final size
        MoveBeside(*form_, *form_->parentWidget());
    }
    form_->raise();
}

void TProzessorSteuerung::DruckenClick()
{
    ShowDruckVorschau(*form_, "ProzessorDruckVorschau",
                      [this](QPrinter& printer) { ProzessorDrucken(printer, blick_); });
}

void TProzessorSteuerung::LoadPhasen()
{
    if (!arbeitsplatz_.Ablauf().IsRunning() || !blick_.NeedsPhasen())
        return;
    // The step raises the same error when its last phase is played; here it is only told.
    if (const std::optional<std::string> failure = RunOperation([this] { blick_.LoadPhasen(); }))
        blick_.FailPhase(*failure);
}

void TProzessorSteuerung::StartIfNone(const TAblaufSettings& settings)
{
    if (!arbeitsplatz_.Ablauf().IsRunning())
        arbeitsplatz_.SingleStep(settings);
    LoadPhasen();
}

void TProzessorSteuerung::NaechstePhase(const TAblaufSettings& settings)
{
    TShowAtEnd show(*this);
    StartIfNone(settings);
    blick_.NextPhase(settings);
}

void TProzessorSteuerung::RestOfStep(const TAblaufSettings& settings)
{
    TShowAtEnd show(*this);
    // The first single step starts the run, as without the view.
    if (!arbeitsplatz_.Ablauf().IsRunning())
        return arbeitsplatz_.SingleStep(settings);
    LoadPhasen();
    blick_.RestOfStep(settings);
}

bool TProzessorSteuerung::VorfuehrPhase()
{
    TShowAtEnd show(*this);
    if (blick_.NeedsPhasen()) {
        if (!arbeitsplatz_.BeginVorfuehrungStep())
            return false;
        LoadPhasen();
    }
    return blick_.NextVorfuehrungPhase();
}

void TProzessorSteuerung::ShowPhase()
{
    if (IsOffen())
        form_->Sync();
}

void TProzessorSteuerung::SetZoom(double factor)
{
    form_->SetZoom(factor);
    // Grown or shrunk, beside the main window as it now stands.
    if (!form_->isHidden())
        MoveBeside(*form_, *form_->parentWidget());
}

void TProzessorSteuerung::ShowLook(const TLookColours& colours)
{
    form_->setPalette(colours.palette);
    form_->Bild->ShowLook(colours);
}
