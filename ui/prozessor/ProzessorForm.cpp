#include "ProzessorForm.h"

#include "ProzessorBild.h"
#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/WindowFont.h"
#include "ui/frame/TaskbarEntry.h"
#include "ui/text/Speech.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Label(QWidget* form, const char* name)
{
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* Button(QWidget* form, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, form);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in the main window
    return button;
}

} // namespace

TProzessorForm::TProzessorForm(const TProzessorBlick& blick, QWidget* mainWindow)
    // As the task window: a window of its own, which the window manager
    // does not keep above the main window, and the main window's child.
    : QWidget(mainWindow, Qt::Window), blick_(blick)
{
    setObjectName(QStringLiteral("ProzessorForm"));
    setWindowTitle(QStringLiteral("Prozessor"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false); // the main window's close ends the program
    PhaseLabel = Label(this, "PhaseLabel");
    Bild = new TProzessorBild(this);
    SatzLabel = Label(this, "SatzLabel");
    SatzLabel->setAccessibleName(QStringLiteral("Vorgang"));
    SatzLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NaechstePhaseButton = Button(this, "NaechstePhaseButton", QStringLiteral("Nächste Phase (F7)"));
    DruckenButton = Button(this, "DruckenButton", QStringLiteral("Drucken…"));
    Arrange();
    SetZoom(1.0);
    Sync();
}

// The phase above the picture, its sentence below, the buttons at the foot.
void TProzessorForm::Arrange()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(PhaseLabel);
    layout->addWidget(Bild);
    layout->addWidget(SatzLabel);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(NaechstePhaseButton);
    knoepfe->addWidget(DruckenButton);
    layout->addLayout(knoepfe);
}

void TProzessorForm::SetZoom(double factor)
{
    setFont(WindowFont(factor));
    Bild->SetZoom(factor);
    SatzLabel->setFixedWidth(Bild->width());
    PhaseLabel->setFixedWidth(Bild->width());
    // The fixed size at once: the window is then moved beside the main window in it.
    if (isVisible())
        layout()->activate();
}

QString TProzessorForm::PhaseText() const
{
    const TPhase* phase = blick_.Phase();
    if (!phase)
        return QStringLiteral("Noch keine Phase: „Nächste Phase“ (F7) spielt den nächsten Schritt Phase für Phase.");
    return QStringLiteral("Schritt %1 · Phase %2 von %3: %4")
        .arg(blick_.Schritt())
        .arg(blick_.Gezeigt() + 1)
        .arg(blick_.Phasen().size())
        .arg(QString::fromUtf8(PhasenName(phase->Art)));
}

void TProzessorForm::Sync()
{
    const TPhase* phase = blick_.Phase();
    Bild->Show(blick_.Stand(), phase);
    PhaseLabel->setText(PhaseText());
    const QString satz = phase ? QString::fromStdString(phase->Satz) : QString();
    SatzLabel->setText(satz);
    // Each phase is told once as it is played; a loop plays the same sentences again.
    const std::pair<int32_t, int> bei{blick_.Schritt(), blick_.Gezeigt()};
    if (phase && bei != gesagt_)
        Announce(*SatzLabel, satz);
    gesagt_ = phase ? bei : std::pair<int32_t, int>{0, -1};
}

void TProzessorForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // The main window keeps the program's one taskbar entry.
    LeaveOffTheTaskbar(*this);
    emit Geoeffnet();
}

void TProzessorForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised main window hides this one too, which closes nothing.
    if (!event->spontaneous())
        emit Geschlossen();
}
