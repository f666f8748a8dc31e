// The printed run: the document laid out page by page, then the protocol
// painted row by row, each page with its foot.
#include "AblaufDruck.h"

#include "ui/text/CellText.h"
#include "interpreter/AblaufProtokoll.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// The watch columns of slots that were off stay off paper.
std::vector<std::size_t> GedruckteSpalten(const TAblaufProtokoll& protokoll)
{
    std::vector<std::size_t> spalten;
    for (std::size_t column = 0; column < kAblaufColumns; ++column)
        if (!protokoll.Captions()[column].empty())
            spalten.push_back(column);
    return spalten;
}

const QString kDokumentName = QStringLiteral("Kelvaro-Ablaufprotokoll");

// The pages of the printer or PDF, each with "Seite n von m" at the foot.
// Without a painter the pages are only counted: a first run finds m.
class TSeiten {
public:
    TSeiten(QPagedPaintDevice& papier, QPainter* painter, qreal fuss, int gesamt = 0)
        : papier_(papier), painter_(painter), flaeche_(papier.pageLayout().paintRectPixels(papier.logicalDpiY())),
          fuss_(fuss), gesamt_(gesamt)
    {
    }

    // None while the pages are counted.
    QPainter* Maler() const { return painter_; }
    int Anzahl() const { return nummer_; }
    qreal Breite() const { return flaeche_.width(); }
    // The height for content, above the foot.
    qreal Hoehe() const { return flaeche_.height() - fuss_; }
    void Neu()
    {
        if (painter_) {
            Fuss();
            papier_.newPage();
        }
        ++nummer_;
    }
    void Fuss()
    {
        if (!painter_)
            return;
        painter_->setFont(SchriftArt());
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(0, Hoehe(), Breite(), fuss_), Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("Seite %1 von %2").arg(nummer_).arg(gesamt_));
    }
    static QFont SchriftArt(bool fett = false)
    {
        QFont font;
        font.setPointSizeF(kDruckPunkte);
        font.setBold(fett);
        return font;
    }

private:
    QPagedPaintDevice& papier_;
    QPainter* painter_;
    QRect flaeche_;
    qreal fuss_;
    int gesamt_;
    int nummer_ = 1;
};

// The protocol is painted row by row: the text layout of a table of
// thousands of rows would take minutes. The captions head every page.
class TProtokollDruck {
public:
    TProtokollDruck(TSeiten& seiten, const TAblaufProtokoll& protokoll, qreal zeilenHoehe)
        : seiten_(seiten), protokoll_(protokoll), spalten_(GedruckteSpalten(protokoll)),
          hoehe_(zeilenHoehe), breite_(seiten.Breite() * 0.13)
    {
    }

    qreal Drucken(qreal y, std::size_t zeilen)
    {
        if (y + 2 * hoehe_ > seiten_.Hoehe())
            y = NeueSeite();
        y = Kopfzeile(y);
        for (std::size_t row = 0; row < zeilen; ++row) {
            if (y + hoehe_ > seiten_.Hoehe())
                y = Kopfzeile(NeueSeite());
            Zeile(y, row);
            y += hoehe_;
        }
        return y;
    }

private:
    qreal NeueSeite()
    {
        seiten_.Neu();
        return 0;
    }
    qreal Kopfzeile(qreal y)
    {
        for (std::size_t i = 0; seiten_.Maler() && i < spalten_.size(); ++i)
            Zelle(y, i, ToQString(protokoll_.Captions()[spalten_[i]]), true);
        return y + hoehe_;
    }
    void Zeile(qreal y, std::size_t row)
    {
        for (std::size_t i = 0; seiten_.Maler() && i < spalten_.size(); ++i)
            Zelle(y, i, ToQString(protokoll_.Rows()[row][TAblaufColumn(spalten_[i])].View()), false);
    }
    // As in the window: the step number left, the figures and cell texts
    // centred. Called only while painting.
    void Zelle(qreal y, std::size_t i, const QString& text, bool kopf)
    {
        QPainter* painter = seiten_.Maler();
        const QRectF rahmen(qreal(i) * breite_, y, breite_, hoehe_);
        if (kopf)
            painter->fillRect(rahmen, QColor(kDruckKopfGrund));
        painter->setPen(QPen(QColor(kDruckLinie), 0));
        painter->drawRect(rahmen);
        painter->setPen(Qt::black);
        painter->setFont(TSeiten::SchriftArt(kopf));
        const qreal rand = hoehe_ * 0.2;
        const Qt::Alignment ausrichtung = Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
        painter->drawText(rahmen.adjusted(rand, 0, -rand, 0), int(ausrichtung), text);
    }

    TSeiten& seiten_;
    const TAblaufProtokoll& protokoll_;
    std::vector<std::size_t> spalten_;
    qreal hoehe_;
    qreal breite_;
};

// Draws the document's pages and gives back where its text ends on the last.
qreal DokumentDrucken(QTextDocument& document, TSeiten& seiten)
{
    document.setPageSize(QSizeF(seiten.Breite(), seiten.Hoehe()));
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            seiten.Neu();
        QPainter* painter = seiten.Maler();
        if (!painter)
            continue;
        const QRectF ausschnitt(0, page * seiten.Hoehe(), seiten.Breite(), seiten.Hoehe());
        painter->save();
        painter->translate(0, -ausschnitt.top());
        painter->setClipRect(ausschnitt);
        // Paper is white whatever the window's look: the text is black, not the look's.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = ausschnitt;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
    const qreal ende = document.documentLayout()->blockBoundingRect(document.lastBlock()).bottom();
    return ende - (pages - 1) * seiten.Hoehe();
}

// The document, then the protocol's rows and, when they are cut short, a
// note saying so; ends with the foot of the last page.
void SeitenFuellen(TSeiten& seiten, QTextDocument& document, const TDruckAngaben& angaben, qreal zeile)
{
    qreal y = DokumentDrucken(document, seiten);
    const std::size_t alle = angaben.protokoll.Rows().size();
    const std::size_t zeilen = std::min(angaben.protokollZeilen, alle);
    y = TProtokollDruck(seiten, angaben.protokoll, zeile).Drucken(y, zeilen);
    if (zeilen < alle) {
        if (y + 2 * zeile > seiten.Hoehe())
            y = (seiten.Neu(), 0);
        if (QPainter* painter = seiten.Maler()) {
            painter->setFont(TSeiten::SchriftArt());
            painter->drawText(QRectF(0, y + zeile * 0.5, seiten.Breite(), zeile), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("Gedruckt sind die ersten %1 von %2 Zeilen.").arg(zeilen).arg(alle));
        }
    }
    seiten.Fuss();
}

// A4 portrait, the document and then the protocol, counted first, then painted.
void SeitenDrucken(QPagedPaintDevice& papier, const TDruckAngaben& angaben)
{
    papier.setPageSize(QPageSize(QPageSize::A4));
    papier.setPageOrientation(QPageLayout::Portrait);
    papier.setPageMargins(QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter);
    QPainter painter(&papier);
    const qreal zeile = QFontMetricsF(TSeiten::SchriftArt(), &papier).height() * 1.35;
    std::unique_ptr<QTextDocument> document = AblaufDokument(angaben);
    document->documentLayout()->setPaintDevice(&papier);
    TSeiten zaehlen(papier, nullptr, 2 * zeile);
    SeitenFuellen(zaehlen, *document, angaben, zeile);
    TSeiten seiten(papier, &painter, 2 * zeile, zaehlen.Anzahl());
    SeitenFuellen(seiten, *document, angaben, zeile);
}

} // namespace

void AblaufDrucken(QPrinter& printer, const TDruckAngaben& angaben)
{
    printer.setDocName(kDokumentName);
    SeitenDrucken(printer, angaben);
}

QByteArray AblaufPdf(const TDruckAngaben& angaben)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(kDokumentName);
    SeitenDrucken(writer, angaben);
    return pdf;
}
