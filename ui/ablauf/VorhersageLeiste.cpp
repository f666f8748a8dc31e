/*
 * Collects a guess about the next step in up to four number fields and shows either a hint or the
 * coloured verdict below them. Ask sets which fields take input and has to run before
 * ShowErgebnis, whose hint depends on the step and the field visibility it leaves. Read turns the
 * fields into a guess or puts its complaint where the verdict stood. ErgebnisHtml builds the text
 * from the stored state alone, so it can be redrawn at any time.
 */
#include "VorhersageLeiste.h"

#include "base/Conversion.h"
#include "ui/ansicht/Looks.h"
#include "ui/text/CellText.h"
#include "workplace/Vorhersage.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit* Feld(QWidget* leiste, const char* name, const QString& was, const QString& beschreibung)
{
    auto* feld = new QLineEdit(leiste);
    feld->setObjectName(QLatin1String(name));
    feld->setAccessibleName(QStringLiteral("Vorhersage ") + was);
    feld->setAccessibleDescription(beschreibung);
    feld->setToolTip(beschreibung);
    return feld;
}

// Both values go in with a single arg call, so a "%1" inside the text is not replaced in turn.
QString Farbig(const QString& text, const QColor& farbe)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(farbe.name(), text.toHtmlEscaped());
}

} // namespace

TVorhersageLeiste::TVorhersageLeiste(QWidget* parent)
    : QWidget(parent),
      BzEdit(Feld(this, "VorhersageBzEdit", QStringLiteral("BZ"), QStringLiteral("BZ nach dem Schritt"))),
      AcEdit(Feld(this, "VorhersageAcEdit", QStringLiteral("AC"), QStringLiteral("AC nach dem Schritt"))),
      ZelleEdit(Feld(this, "VorhersageZelleEdit", QStringLiteral("Zelle"),
                     QStringLiteral("Adresse der Zelle, die der Schritt beschreibt"))),
      WertEdit(Feld(this, "VorhersageWertEdit", QStringLiteral("Wert"),
                    QStringLiteral("Zahl, die der Schritt in die Zelle schreibt"))),
      ErgebnisLabel(new QLabel(this)),
      zelleLabel_(new QLabel(QStringLiteral("Zelle"), this)),
      wertLabel_(new QLabel(QStringLiteral("Wert"), this))
{
    setObjectName(QStringLiteral("VorhersageLeiste"));
    ErgebnisLabel->setObjectName(QStringLiteral("VorhersageErgebnisLabel"));
    // Fixed rather than detected, so even the plain hint is read as markup and has to be escaped
    // first.
    ErgebnisLabel->setTextFormat(Qt::RichText);
    ErgebnisLabel->setWordWrap(true);
    Arrange();
    FitFields();
    for (QLineEdit* feld : {BzEdit, AcEdit, ZelleEdit, WertEdit})
        connect(feld, &QLineEdit::returnPressed, this, &TVorhersageLeiste::Abgegeben);
}

// The fields in one row, each after its name; the verdict below them.
void TVorhersageLeiste::Arrange()
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    const std::pair<QLabel*, QLineEdit*> felder[] = {{new QLabel(QStringLiteral("BZ"), this), BzEdit},
                                                     {new QLabel(QStringLiteral("AC"), this), AcEdit},
                                                     {zelleLabel_, ZelleEdit},
                                                     {wertLabel_, WertEdit}};
    int column = 0;
    for (auto [name, feld] : felder) {
        name->setBuddy(feld);
        layout->addWidget(name, 0, column++);
        layout->addWidget(feld, 0, column++);
    }
    layout->setColumnStretch(column, 1); // the fields stay together at the left
    // Four pairs fill columns 0 to 7, so column is 8 here: the stretch lies in column 8 and the
    // verdict spans all 9.
    layout->addWidget(ErgebnisLabel, 1, 0, 1, column + 1);
}

void TVorhersageLeiste::FitFields()
{
    // Room for a few digits and a sign; a longer number scrolls in its field.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("-0000000"));
    for (QLineEdit* feld : {BzEdit, AcEdit, ZelleEdit, WertEdit})
        feld->setFixedWidth(width);
    // A verdict of two parts and the score in one line; one of four parts takes two.
    ErgebnisLabel->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

void TVorhersageLeiste::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitFields();
    // The verdict's colours are written into its markup, so a new palette reaches them only when
    // the text is built again.
    if (event->type() == QEvent::PaletteChange)
        ErgebnisLabel->setText(ErgebnisHtml());
}

void TVorhersageLeiste::Ask(int32_t schritt, bool zelle)
{
    // Done before the early return below, since the same step may come to write a cell or not.
    // Step 0 means that nothing is asked: these are hidden, while BZ and AC stay in view,
    // disabled.
    for (QWidget* teil : std::initializer_list<QWidget*>{zelleLabel_, ZelleEdit, wertLabel_, WertEdit})
        teil->setVisible(schritt != 0 && zelle);
    for (QLineEdit* feld : {BzEdit, AcEdit})
        feld->setEnabled(schritt != 0);
    // A refresh within the same step keeps what was typed: after 4 steps Ask gets 5, and a second
    // call with 5 clears nothing and leaves the focus alone.
    if (schritt == schritt_)
        return;
    schritt_ = schritt;
    for (QLineEdit* feld : {BzEdit, AcEdit, ZelleEdit, WertEdit})
        feld->clear();
    if (schritt != 0 && isVisible())
        BzEdit->setFocus(Qt::OtherFocusReason);
}

void TVorhersageLeiste::ShowErgebnis(const TVorhersageModus& modus, int32_t schritt)
{
    // A verdict shows only while the run stands at the step it judged: one for step 5 gives way to
    // the hint after a step back to 4.
    const bool gezeigt = modus.Letztes() && modus.Letztes()->Schritt == schritt;
    // Kept as a pointer, not a copy: the mode must stay alive with its last result filled until
    // the next call, because a palette change reads it again.
    modus_ = gezeigt ? &modus : nullptr;
    hinweis_ = schritt_ == 0    ? QStringLiteral("Vorhersage: Einzelschritt (F8)")
        : ZelleEdit->isHidden() ? QStringLiteral("Vorhersage: BZ und AC nach dem Schritt, dann Enter")
                                : QStringLiteral("Vorhersage: BZ, AC, Zelle und Wert nach dem Schritt, dann Enter");
    if (!gezeigt && modus.Gezaehlte() > 0)
        hinweis_ += QStringLiteral(" · ") + ToQString(modus.Punktestand());
    ErgebnisLabel->setText(ErgebnisHtml());
}

QString TVorhersageLeiste::ErgebnisHtml() const
{
    if (!modus_)
        return hinweis_.toHtmlEscaped();
    const TLookColours& farben = CurrentLookColours();
    const TVorhersageErgebnis& ergebnis = *modus_->Letztes();
    QStringList punkte;
    for (const TVorhersagePunkt& punkt : ergebnis.Punkte)
        punkte << Farbig(ToQString(PunktText(punkt)), punkt.IsRichtig() ? farben.bestanden : farben.nichtBestanden);
    QString html = punkte.join(QStringLiteral(", "));
    if (!ergebnis.Gezaehlt)
        html += QStringLiteral(" (schon gezählt)");
    return html + QStringLiteral(" · ") + ToQString(modus_->Punktestand()).toHtmlEscaped();
}

std::optional<TVorhersage> TVorhersageLeiste::Read()
{
    const std::pair<QLineEdit*, const char*> felder[] = {
        {BzEdit, "BZ"}, {AcEdit, "AC"}, {ZelleEdit, "Zelle"}, {WertEdit, "Wert"}};
    std::optional<int32_t> zahlen[std::size(felder)];
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        QLineEdit* feld = felder[i].first;
        // A hidden field keeps its empty number, which tells the receiver that no cell was asked
        // for.
        if (feld->isHidden())
            continue;
        zahlen[i] = TryTextToWord(ToCp1252(feld->text()));
        if (!zahlen[i]) {
            feld->setFocus(Qt::OtherFocusReason);
            // Dropping the mode makes ErgebnisHtml show the complaint instead of an earlier
            // verdict.
            modus_ = nullptr;
            hinweis_ = QStringLiteral("Vorhersage: eine Zahl für %1 eintragen").arg(QLatin1String(felder[i].second));
            ErgebnisLabel->setText(ErgebnisHtml());
            return std::nullopt;
        }
    }
    // The first two can be dereferenced because Ask never hides BZ and AC, so the loop has either
    // filled them or returned.
    return TVorhersage{*zahlen[0], *zahlen[1], zahlen[2], zahlen[3]};
}
