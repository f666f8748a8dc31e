#include "AufgabeUnit.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/PlaceBeside.h"
#include "ui/ansicht/ScreenFit.h"
#include "ui/ansicht/WindowFont.h"
#include "ui/frame/TaskbarEntry.h"
#include "ui/widgets/Tasten.h"

#include "ui/text/CellText.h"
#include "ErgebnisModel.h"
#include "task/Pruefung.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr QSize kSize(430, 420);

QLabel* Label(QWidget* form, const char* name)
{
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QFont TitelFont(QFont font)
{
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    return font;
}

// The results of the check, one row per case; read only.
QTableView* ErgebnisTabelle(QWidget* form, QAbstractItemModel* model)
{
    auto* view = new QTableView(form);
    view->setObjectName(QStringLiteral("ErgebnisView"));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// A task's text as the teacher wrapped it in the file flows as one
// paragraph; a blank line still starts a new one.
QString Fliesstext(const QString& text)
{
    static const QRegularExpression kSingleBreak(QStringLiteral("(?<!\\n)\\n(?!\\n)"));
    return text.trimmed().replace(kSingleBreak, QStringLiteral(" "));
}

} // namespace

TAufgabeForm::TAufgabeForm(const TAufgabenPruefung& pruefung, QWidget* mainWindow)
    // A window of its own, not a tool window: a window manager keeps a tool
    // window above its main window, over the protocol. As the main window's
    // child it still goes with it.
    : QWidget(mainWindow, Qt::Window), pruefung_(pruefung)
{
    setObjectName(QStringLiteral("AufgabeForm"));
    setWindowTitle(QStringLiteral("Aufgabe"));
    resize(kSize);
    TitelLabel = Label(this, "TitelLabel");
    TitelLabel->setFont(TitelFont(font()));
    TextLabel = Label(this, "TextLabel");
    VorhersageLabel = Label(this, "VorhersageLabel");
    VorhersageLabel->hide();
    ZusammenfassungLabel = Label(this, "ZusammenfassungLabel");
    PruefenButton = new QPushButton(QStringLiteral("Prüfen (F6)"), this);
    PruefenButton->setObjectName(QStringLiteral("PruefenButton"));
    PruefenButton->setShortcut(QKeySequence(Qt::Key_F6));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false); // the main window's close ends the program
    ergebnisModel_ = new TErgebnisModel(pruefung_, this);
    ErgebnisView = ErgebnisTabelle(this, ergebnisModel_);
    Arrange();
    FitRows();
    connect(new TScreenFit(*this), &TScreenFit::FrameResized, this, [this] { FrameMayHaveArrived(); });
    CloseOnEscape(*this);
}

// Title and text above, the summary beside the button, the results below.
void TAufgabeForm::Arrange()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitelLabel);
    layout->addWidget(TextLabel);
    layout->addWidget(VorhersageLabel);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(ZusammenfassungLabel, 1);
    zeile->addWidget(PruefenButton);
    layout->addLayout(zeile);
    layout->addWidget(ErgebnisView, 1);
}

void TAufgabeForm::SetZoom(double factor)
{
    setFont(ZoomedFont(QApplication::font(this), factor));
    TitelLabel->setFont(TitelFont(font()));
    ErgebnisView->horizontalHeader()->setFont(font());
    FitRows();
    ErgebnisView->resizeColumnsToContents();
    resize(Scaled(kSize, factor));
    MoveBesideMain();
}

void TAufgabeForm::MoveBesideMain()
{
    if (isVisible())
        MoveBeside(*this, *parentWidget());
}

void TAufgabeForm::FitRows()
{
    ErgebnisView->verticalHeader()->setDefaultSectionSize(ErgebnisView->fontMetrics().height() + 6);
}

void TAufgabeForm::Sync()
{
    const bool offen = pruefung_.Offen();
    TitelLabel->setText(offen ? ToQString(pruefung_.Aufgabe().Titel) : QString());
    TextLabel->setText(offen ? Fliesstext(ToQString(pruefung_.Aufgabe().Text)) : QString());
    ZusammenfassungLabel->setText(pruefung_.Ergebnisse().empty()
                                      ? QStringLiteral("Noch nicht geprüft: „Prüfen“ im Menü „Aufgabe“ (F6).")
                                      : ToQString(Zusammenfassung(pruefung_.Ergebnisse())) + QLatin1Char('.'));
    ergebnisModel_->Sync();
    ErgebnisView->resizeColumnsToContents();
}

void TAufgabeForm::ShowVorhersage(const QString& stand)
{
    VorhersageLabel->setText(stand);
    VorhersageLabel->setVisible(!stand.isEmpty());
}

void TAufgabeForm::ShowBeside()
{
    if (isHidden()) {
        MoveBeside(*this, *parentWidget());
        show();
    }
    raise();
}

void TAufgabeForm::FrameMayHaveArrived()
{
    // The window manager's frame, first known now, moved the window from its place.
    const QSize decoration = frameGeometry().size() - size();
    if (decoration == decoration_)
        return;
    decoration_ = decoration;
    MoveBesideMain();
}

void TAufgabeForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by the program, not mapped again by the window manager: the
    // main window keeps the program's one taskbar entry.
    if (!event->spontaneous())
        LeaveOffTheTaskbar(*this);
}
