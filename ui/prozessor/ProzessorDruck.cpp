/*
 * Lays the page out from top to bottom: heading, picture, then a paragraph for each phase. Absatz
 * and Bild draw at the top they are given and return the height they used, which the caller adds
 * to its running top, so the order of calls is the order on paper. Text is set in the page's own
 * units, while the picture is drawn at widget size and scaled up.
 */
#include "ProzessorDruck.h"

#include "ProzessorBild.h"
#include "ui/ansicht/Looks.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr qreal kDruckPunkte = 10;

QFont Schrift(bool fett)
{
    QFont font;
    font.setPointSizeF(kDruckPunkte);
    font.setBold(fett);
    return font;
}

QString Ueberschrift(const TProzessorBlick& blick)
{
    return blick.Phase() ? QStringLiteral("Schritt %1 im Prozessor").arg(blick.Schritt())
                         : QStringLiteral("Der Prozessor vor dem nächsten Schritt");
}

// Draws the text across the width from top; the height it took.
qreal Absatz(QPainter& painter, qreal top, qreal width, const QString& text, bool fett)
{
    painter.setFont(Schrift(fett));
    // The height is practically unbounded, so only the width breaks lines; measuring and drawing
    // share place and flags, so the returned height fits the text drawn.
    const QRectF place(0, top, width, 1e6);
    const QRectF used = painter.boundingRect(place, Qt::TextWordWrap, text);
    painter.drawText(place, Qt::TextWordWrap, text);
    return used.height();
}

// The machine at the page's width: drawn by the view's own fields in the
// high-contrast look, so that paper shows it black on white.
qreal Bild(QPainter& painter, qreal top, qreal width, const TProzessorBlick& blick)
{
    TProzessorBild bild(nullptr);
    bild.ShowLook(LookColours(TLook::HoherKontrast));
    bild.Show(blick.Stand(), blick.Phase());
    // On a page 4800 wide, a picture of 600 by 318 is scaled by 8 and takes 2544 of the height.
    const qreal scale = width / bild.width();
    painter.save();
    painter.translate(0, top);
    painter.scale(scale, scale);
    // Only the fields are drawn, without the widget's own background.
    bild.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
    return bild.height() * scale;
}

} // namespace

void ProzessorDrucken(QPagedPaintDevice& papier, const TProzessorBlick& blick)
{
    // Set before the painter opens the page, so that the page has this layout. QPageLayout takes
    // margins in points by default: 20 are about 7 mm.
    papier.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20)));
    QPainter painter(&papier);
    const qreal width = papier.pageLayout().paintRectPixels(papier.logicalDpiY()).width();
    // Taken from the painter's starting font, before Absatz sets its own, and kept as the gap
    // between blocks.
    const qreal line = painter.fontMetrics().height();
    painter.setPen(Qt::black);
    qreal top = Absatz(painter, 0, width, Ueberschrift(blick), true) + line;
    top += Bild(painter, top, width, blick) + line;
    const std::vector<TPhase>& phasen = blick.Phasen();
    // Gezeigt counts from 0 and the printed numbers from 1: a Gezeigt of 2 sets "3." in bold.
    for (std::size_t i = 0; i < phasen.size(); ++i)
        top +=
            Absatz(painter, top, width, QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(phasen[i].Satz)),
                   int(i) == blick.Gezeigt())
            + line / 2;
}
