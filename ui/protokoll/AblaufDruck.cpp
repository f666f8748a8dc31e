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
    QPagedPaintDevice& Papier() const { return papier_; }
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
// thousands of rows would take minutes. It fills the page's width with as
// many blocks of columns side by side as fit, each read downwards to the
// foot before the next begins, each headed by the captions. The watch
// columns of slots that were off stay off paper; each column is as wide as
// its widest text, within bounds.
class TProtokollDruck {
public:
    TProtokollDruck(TSeiten& seiten, const TAblaufProtokoll& protokoll, qreal zeilenHoehe, std::size_t zeilen)
        : seiten_(seiten),
          protokoll_(protokoll),
          spalten_(protokoll.CaptionedColumns()),
          zeilen_(zeilen),
          hoehe_(zeilenHoehe),
          rand_(zeilenHoehe * 0.2)
    {
        MeasureColumns();
    }

    // Gives back where the blocks end on the last page.
    qreal Drucken(qreal y)
    {
        if (y + 2 * hoehe_ > seiten_.Hoehe())
            y = NeueSeite();
        std::size_t row = 0;
        for (;;) {
            const std::size_t hoch =
                ZeilenJeBlock(zeilen_ - row, static_cast<std::size_t>((seiten_.Hoehe() - y) / hoehe_) - 1);
            for (int block = 0; block < bloecke_ && (block == 0 || row < zeilen_); ++block)
                row = Block(block, y, row, std::min(row + hoch, zeilen_));
            if (row >= zeilen_)
                return y + qreal(hoch + 1) * hoehe_;
            y = NeueSeite();
        }
    }

private:
    // The rows of each block down to the foot, `platz` of them; the last
    // blocks share the rest evenly, so that the page's end is level. What
    // one block takes stays one block, as the protocol is read downwards.
    std::size_t ZeilenJeBlock(std::size_t rest, std::size_t platz) const
    {
        if (rest > platz * std::size_t(bloecke_))
            return platz;
        const std::size_t bloecke = std::max<std::size_t>(1, (rest + platz - 1) / platz);
        return (rest + bloecke - 1) / bloecke;
    }

    void MeasureColumns()
    {
        const QFontMetricsF kopf(TSeiten::SchriftArt(true), &seiten_.Papier());
        const QFontMetricsF zeile(TSeiten::SchriftArt(), &seiten_.Papier());
        qreal block = 0;
        for (TAblaufColumn column : spalten_) {
            qreal breit = kopf.horizontalAdvance(ToQString(protokoll_.Captions()[std::size_t(column)]));
            for (std::size_t row = 0; row < zeilen_; ++row)
                breit = std::max(breit, zeile.horizontalAdvance(ToQString(protokoll_.Rows()[row][column].View())));
            breiten_.push_back(std::clamp(breit + 3 * rand_, seiten_.Breite() * 0.07, seiten_.Breite() * 0.13));
            block += breiten_.back();
        }
        abstand_ = 4 * rand_;
        blockBreite_ = block + abstand_;
        bloecke_ = std::max(1, int((seiten_.Breite() + abstand_) / blockBreite_));
    }
    qreal NeueSeite()
    {
        seiten_.Neu();
        return 0;
    }
    // The captions and the rows from `von` to before `bis` in one block; gives back `bis`.
    std::size_t Block(int block, qreal y, std::size_t von, std::size_t bis)
    {
        if (!seiten_.Maler())
            return bis;
        const qreal links = block * blockBreite_;
        Zeile(links, y, -1);
        for (std::size_t row = von; row < bis; ++row)
            Zeile(links, y + qreal(row - von + 1) * hoehe_, std::ptrdiff_t(row));
        return bis;
    }
    // A row of the protocol, or the captions for row -1.
    void Zeile(qreal links, qreal y, std::ptrdiff_t row)
    {
        for (std::size_t i = 0; i < spalten_.size(); ++i) {
            const std::size_t column = std::size_t(spalten_[i]);
            const bool kopf = row < 0;
            Zelle(QRectF(links, y, breiten_[i], hoehe_), i,
                  ToQString(kopf ? std::string_view(protokoll_.Captions()[column])
                                 : protokoll_.Rows()[std::size_t(row)][spalten_[i]].View()),
                  kopf);
            links += breiten_[i];
        }
    }
    // As in the window: the step number left, the figures and cell texts
    // centred. Called only while painting.
    void Zelle(const QRectF& rahmen, std::size_t i, const QString& text, bool kopf)
    {
        QPainter* painter = seiten_.Maler();
        if (kopf)
            painter->fillRect(rahmen, QColor(kDruckKopfGrund));
        painter->setPen(QPen(QColor(kDruckLinie), 0));
        painter->drawRect(rahmen);
        painter->setPen(Qt::black);
        painter->setFont(TSeiten::SchriftArt(kopf));
        const Qt::Alignment ausrichtung = Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
        painter->drawText(rahmen.adjusted(rand_, 0, -rand_, 0), int(ausrichtung), text);
    }

    TSeiten& seiten_;
    const TAblaufProtokoll& protokoll_;
    std::vector<TAblaufColumn> spalten_;
    std::size_t zeilen_;
    qreal hoehe_;
    qreal rand_;
    std::vector<qreal> breiten_;
    qreal abstand_ = 0;
    qreal blockBreite_ = 0;
    int bloecke_ = 1;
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
    y = TProtokollDruck(seiten, angaben.protokoll, zeile, zeilen).Drucken(y);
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
