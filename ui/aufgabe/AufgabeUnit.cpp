#include "AufgabeUnit.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/ScreenFit.h"
#include "ui/widgets/Tasten.h"

#include "ui/text/CellText.h"
#include "ErgebnisModel.h"
#include "task/Pruefung.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kSize(430, 420);
constexpr int kGap = 8; // between the main window's frame and this one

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

QFont Zoomed(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(Scaled(font.pixelSize(), factor));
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
    : QWidget(mainWindow, Qt::Tool), pruefung_(pruefung)
{
    setObjectName(QStringLiteral("AufgabeForm"));
    setWindowTitle(QStringLiteral("Aufgabe"));
    resize(kSize);
    TitelLabel = Label(this, "TitelLabel");
    TitelLabel->setFont(TitelFont(font()));
    TextLabel = Label(this, "TextLabel");
    ZusammenfassungLabel = Label(this, "ZusammenfassungLabel");
    PruefenButton = new QPushButton(QStringLiteral("Prüfen (F6)"), this);
    PruefenButton->setObjectName(QStringLiteral("PruefenButton"));
    PruefenButton->setShortcut(QKeySequence(Qt::Key_F6));
    setAttribute(Qt::WA_ShowWithoutActivating);
    ergebnisModel_ = new TErgebnisModel(pruefung_, this);
    ErgebnisView = ErgebnisTabelle(this, ergebnisModel_);
    Arrange();
    FitRows();
    CloseOnEscape(*this);
}

// Title and text above, the summary beside the button, the results below.
void TAufgabeForm::Arrange()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitelLabel);
    layout->addWidget(TextLabel);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(ZusammenfassungLabel, 1);
    zeile->addWidget(PruefenButton);
    layout->addLayout(zeile);
    layout->addWidget(ErgebnisView, 1);
}

void TAufgabeForm::SetZoom(double factor)
{
    setFont(Zoomed(QApplication::font(this), factor));
    TitelLabel->setFont(TitelFont(font()));
    ErgebnisView->horizontalHeader()->setFont(font());
    FitRows();
    ErgebnisView->resizeColumnsToContents();
    resize(Scaled(kSize, factor));
    if (isVisible())
        FitOnScreen(*this);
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

void TAufgabeForm::ShowBeside()
{
    if (isHidden()) {
        show(); // first, so that the frame has its final size
        const QRect main = parentWidget()->frameGeometry();
        const QRect screen = parentWidget()->screen()->availableGeometry();
        move(std::max(screen.left(), std::min(main.right() + kGap, screen.right() - frameGeometry().width())),
             main.top());
        FitOnScreen(*this);
    }
    raise();
}
