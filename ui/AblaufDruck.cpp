/*
 * Builds the printed report of a run and puts it on a printer. AblaufDokument lays out the head,
 * the program listing and the settings as a text document that ends with the heading of the
 * protocol; the protocol's rows are then painted by hand from the height where that text stops.
 * AblaufDrucken sends the same content through SeitenFuellen twice, first without a painter to
 * learn the number of pages, then with one. Both passes must break pages at the same places, so
 * each step moves its height and page number on whether or not it paints. ZeilenZumDrucken stands
 * apart and asks how many rows are wanted.
 */
#include "AblaufDruck.h"

#include "CellText.h"
#include "base/Conversion.h"
#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Befehle.h"
#include "model/Address.h"
#include "model/PrgTable.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Used by the document's text and by the painter's font alike, so both parts of the page have
// letters of one size.
constexpr qreal kPunkte = 9.5;
constexpr int32_t kListingZeilen = 600;

QTextCharFormat Schrift(bool fett = false, qreal groesse = kPunkte)
{
    QTextCharFormat format;
    format.setFontPointSize(groesse);
    format.setFontWeight(fett ? QFont::Bold : QFont::Normal);
    return format;
}

// The new block comes before the text, so each call starts a paragraph of its own below whatever
// the cursor stood in.
void Absatz(QTextCursor& cursor, const QString& text, const QTextCharFormat& format = Schrift(), qreal abstand = 4)
{
    QTextBlockFormat block;
    block.setBottomMargin(abstand);
    cursor.insertBlock(block, format);
    cursor.insertText(text, format);
}

// The heading of a part of the page: program, settings, protocol.
void Ueberschrift(QTextCursor& cursor, const QString& text)
{
    QTextBlockFormat block;
    block.setTopMargin(10);
    block.setBottomMargin(4);
    cursor.insertBlock(block, Schrift(true, 11));
    cursor.insertText(text, Schrift(true, 11));
}

QTextTableCellFormat ZellFormat(bool kopf)
{
    QTextTableCellFormat zelle;
    zelle.setBorder(0.5);
    zelle.setBorderBrush(QColor(150, 150, 150));
    zelle.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    if (kopf)
        zelle.setBackground(QColor(225, 225, 225));
    return zelle;
}

// A table whose first row holds the captions, repeated at the top of every
// page; each column takes the given percentage of the page's width.
QTextTable* Tabelle(QTextCursor& cursor, int rows, const QList<qreal>& breiten)
{
    QTextTableFormat format;
    format.setCellPadding(1.5);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setHeaderRowCount(1);
    format.setAlignment(Qt::AlignLeft);
    QList<QTextLength> constraints;
    for (qreal breite : breiten)
        constraints << QTextLength(QTextLength::PercentageLength, breite);
    format.setColumnWidthConstraints(constraints);
    QTextTable* table = cursor.insertTable(rows, int(breiten.size()), format);
    // The borders and the grey of the caption row are set here for the whole table; Zelle later
    // changes only the paragraph and the text within a cell.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < table->columns(); ++column)
            table->cellAt(row, column).setFormat(ZellFormat(row == 0));
    return table;
}

void Zelle(QTextTable* table, int row, int column, const QString& text, bool fett = false,
           Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(ausrichtung);
    cell.setBlockFormat(block);
    cell.insertText(text, Schrift(fett));
}

void Kopf(QTextCursor& cursor, const TDruckAngaben& angaben)
{
    cursor.insertText(QStringLiteral("Kelvaro \u2013 Ablaufprotokoll"), Schrift(true, 15));
    const QString datei = angaben.programmDatei.isEmpty() ? QStringLiteral("(nicht gespeichert)")
                                                          : QFileInfo(angaben.programmDatei).fileName();
    Absatz(cursor, QStringLiteral("Programm: ") + datei + QStringLiteral("        Datum: ")
                       + angaben.datum.toString(QStringLiteral("dd.MM.yyyy")));
    const QString linie(28, u'_');
    Absatz(cursor, QStringLiteral("Name: ") + linie + QStringLiteral("        Klasse: ") + QString(12, u'_'),
           Schrift(), 12);
}

// A row counts as a command only at an even address, so a text at an odd one stays plain even if
// it reads like a command. The text is looked up in upper case.
bool IstBefehl(int32_t row, const std::string& text)
{
    return AddressOfRow(row) % 2 == 0 && !text.empty() && BefehlErkennen(UpperCase(text)) != TBefehl::bfUnbekannt;
}

// The rows holding the program: the shown rows without the empty ones at the end.
int32_t ProgrammZeilen(const TPrgTable& table)
{
    // Stops at row 0, the captions, so a table without any program text gives 0. Empty rows
    // between filled ones still count.
    int32_t last = table.RowCount() - 1;
    while (last > 0 && table.GetCell(1, last).empty())
        --last;
    return last;
}

// The program's rows side by side in up to three pairs of columns, read
// downwards; a huge table is listed as far as a few pages take.
void Listing(QTextCursor& cursor, const TPrgTable& table)
{
    Ueberschrift(cursor, QStringLiteral("Programm"));
    const int32_t programm = ProgrammZeilen(table);
    // With 45 rows there are two pairs of (45 + 1) / 2 = 23 lines: rows 1 to 23 on the left, 24 to
    // 45 on the right. With 600 rows, three pairs have 200 lines each. Without a program, one pair
    // remains with its caption row alone.
    const int zellen = std::min(programm, kListingZeilen);
    const int paare = zellen <= 20 ? 1 : zellen <= 50 ? 2 : 3;
    const int zeilen = (zellen + paare - 1) / paare;
    // An address column takes 7 percent and a text column 20, so three pairs need 81 percent of
    // the width.
    QList<qreal> breiten;
    for (int paar = 0; paar < paare; ++paar)
        breiten << 7 << 20;
    QTextTable* listing = Tabelle(cursor, zeilen + 1, breiten);
    for (int paar = 0; paar < paare; ++paar) {
        Zelle(listing, 0, 2 * paar, ToQString(table.GetCell(0, 0)), true);
        Zelle(listing, 0, 2 * paar + 1, ToQString(table.GetCell(1, 0)), true);
        // The last pair may end early; its remaining cells stay empty.
        for (int32_t row = paar * zeilen + 1; row <= std::min((paar + 1) * zeilen, zellen); ++row) {
            const std::string& inhalt = table.GetCell(1, row);
            const int line = row - paar * zeilen;
            Zelle(listing, line, 2 * paar, ToQString(table.GetCell(0, row)));
            Zelle(listing, line, 2 * paar + 1, ToQString(inhalt), IstBefehl(row, inhalt));
        }
    }
    // Inserting a table leaves the cursor in its first cell. Without this move, the note and the
    // next heading would land inside the table.
    cursor.movePosition(QTextCursor::End);
    if (zellen < programm)
        Absatz(cursor,
               QStringLiteral("Gedruckt sind die ersten %1 von %2 Zeilen des Programms.").arg(zellen).arg(programm));
}

void Einstellungen(QTextCursor& cursor, const TAblaufSettings& settings)
{
    Ueberschrift(cursor, QStringLiteral("Einstellungen"));
    Absatz(cursor, settings.Begrenzer
                       ? QStringLiteral("Begrenzer: ein, %1 Schritte").arg(settings.Grenze)
                       : QStringLiteral("Begrenzer: aus (höchstens %1 Schritte)").arg(settings.MaxSchritte()));
    QStringList zellen;
    for (const TSpeicherSlot& slot : settings.Speicher)
        if (slot.Aufgelistet)
            zellen << ToQString(WordToText(slot.Adresse));
    Absatz(cursor, QStringLiteral("Aufgelistete Speicherzellen: ")
                       + (zellen.isEmpty() ? QStringLiteral("keine") : zellen.join(QStringLiteral(", "))));
}

// The watch columns of slots that were off stay off paper.
std::vector<std::size_t> GedruckteSpalten(const TAblaufProtokoll& protokoll)
{
    // The list keeps the protocol's own column numbers. If only columns 0 and 2 had captions,
    // place 1 on paper would show column 2.
    std::vector<std::size_t> spalten;
    for (std::size_t column = 0; column < kAblaufSpalten; ++column)
        if (!protokoll.Captions()[column].empty())
            spalten.push_back(column);
    return spalten;
}

// The pages of the printer, each with "Seite n von m" at the foot. Without
// a painter the pages are only counted: a first run finds m.
class TSeiten {
public:
    // The page area is read from the printer here, so its size and margins must be set before. The
    // total may stay 0 while counting, as no foot is drawn then.
    TSeiten(QPrinter& printer, QPainter* painter, qreal fuss, int gesamt = 0)
        : printer_(printer), painter_(painter), flaeche_(printer.pageLayout().paintRectPixels(printer.resolution())),
          fuss_(fuss), gesamt_(gesamt)
    {
    }

    // None while the pages are counted.
    QPainter* Maler() const { return painter_; }
    int Anzahl() const { return nummer_; }
    qreal Breite() const { return flaeche_.width(); }
    // The height for content, above the foot.
    qreal Hoehe() const { return flaeche_.height() - fuss_; }
    // The foot has to be drawn before newPage, which leaves the old page for good. The number goes
    // up without a painter too; that is how the first pass counts.
    void Neu()
    {
        if (painter_) {
            Fuss();
            printer_.newPage();
        }
        ++nummer_;
    }
    void Fuss()
    {
        if (!painter_)
            return;
        painter_->setFont(SchriftArt());
        // Font and pen are set anew because the painter still has those of whatever was drawn
        // last.
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(0, Hoehe(), Breite(), fuss_), Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("Seite %1 von %2").arg(nummer_).arg(gesamt_));
    }
    static QFont SchriftArt(bool fett = false)
    {
        QFont font;
        font.setPointSizeF(kPunkte);
        font.setBold(fett);
        return font;
    }

private:
    QPrinter& printer_;
    QPainter* painter_;
    QRect flaeche_;
    qreal fuss_;
    int gesamt_;
    // The first page is there from the start, so Neu is called only for the pages after it.
    int nummer_ = 1;
};

// The protocol is painted row by row: the text layout of a table of
// thousands of rows would take minutes. The captions head every page.
class TProtokollDruck {
public:
    // Each column takes 13 percent of the width, so up to seven would fit side by side.
    TProtokollDruck(TSeiten& seiten, const TAblaufProtokoll& protokoll, qreal zeilenHoehe)
        : seiten_(seiten), protokoll_(protokoll), spalten_(GedruckteSpalten(protokoll)),
          hoehe_(zeilenHoehe), breite_(seiten.Breite() * 0.13)
    {
    }

    // Paints the captions and the first rows of the protocol from height y and returns the height
    // below the last one. The count must not exceed the protocol's rows, as Zeile indexes them
    // directly; SeitenFuellen limits it.
    qreal Drucken(qreal y, std::size_t zeilen)
    {
        // Asks for room for two lines, so that the captions do not stand alone at the foot of a
        // page. With a line of 20 and a height of 990, y = 960 gives 1000 and moves to a new page.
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
        // Without a painter the loop ends at once, yet the height returned is the same as when
        // painting.
        for (std::size_t i = 0; seiten_.Maler() && i < spalten_.size(); ++i)
            Zelle(y, i, ToQString(protokoll_.Captions()[spalten_[i]]), true);
        return y + hoehe_;
    }
    void Zeile(qreal y, std::size_t row)
    {
        for (std::size_t i = 0; seiten_.Maler() && i < spalten_.size(); ++i)
            Zelle(y, i, ToQString(protokoll_.Rows()[row][TAblaufSpalte(spalten_[i])].Str()), false);
    }
    // As in the window: the step number left, the figures and cell texts
    // centred. Called only while painting.
    void Zelle(qreal y, std::size_t i, const QString& text, bool kopf)
    {
        QPainter* painter = seiten_.Maler();
        const QRectF rahmen(qreal(i) * breite_, y, breite_, hoehe_);
        if (kopf)
            painter->fillRect(rahmen, QColor(225, 225, 225));
        // A pen of width 0 is one device pixel wide, whatever the printer's resolution.
        painter->setPen(QPen(QColor(150, 150, 150), 0));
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
    // The page height leaves out the foot, so the document breaks its text above it. Width and
    // height are in the printer's pixels, which fits the layout only after AblaufDrucken has given
    // it the printer as paint device.
    document.setPageSize(QSizeF(seiten.Breite(), seiten.Hoehe()));
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            seiten.Neu();
        QPainter* painter = seiten.Maler();
        if (!painter)
            continue;
        // The layout is one tall strip with the pages below each other. At a height of 1000, the
        // page with index 2 is the part from 2000 to 3000, moved up by 2000. The clip is set after
        // the move and is therefore in the strip's coordinates.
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
    // The last block's end is measured from the top of the strip, so the full pages before it are
    // taken off: with three pages of 1000 and an end at 2350, the protocol starts at 350.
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
        // The page change stands outside the check for a painter, so a page needed only for the
        // note is counted as well. The note begins half a line below the rows and is one line
        // high, which two lines cover.
        if (y + 2 * zeile > seiten.Hoehe())
            y = (seiten.Neu(), 0);
        if (QPainter* painter = seiten.Maler()) {
            painter->setFont(TSeiten::SchriftArt());
            painter->drawText(QRectF(0, y + zeile * 0.5, seiten.Breite(), zeile), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("Gedruckt sind die ersten %1 von %2 Zeilen.").arg(zeilen).arg(alle));
        }
    }
    // Neu draws the foot only of a page being left, so the last page needs this call.
    seiten.Fuss();
}

QDialogButtonBox* OkAbbrechen(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace

std::unique_ptr<QTextDocument> AblaufDokument(const TDruckAngaben& angaben)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0); // the painted protocol starts at the left edge too
    QTextCursor cursor(document.get());
    Kopf(cursor, angaben);
    Listing(cursor, angaben.table);
    Einstellungen(cursor, angaben.settings);
    Ueberschrift(cursor, QStringLiteral("Protokoll"));
    return document;
}

// The page setup comes first: the painter starts on a page with these measures, and TSeiten reads
// its area from them.
void AblaufDrucken(QPrinter& printer, const TDruckAngaben& angaben)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Kelvaro-Ablaufprotokoll"));
    QPainter painter(&printer);
    // Measured for the printer, so the line height is in its pixels like the page area. The factor
    // leaves some air around the text.
    const qreal zeile = QFontMetricsF(TSeiten::SchriftArt(), &printer).height() * 1.35;
    std::unique_ptr<QTextDocument> document = AblaufDokument(angaben);
    // Without this the layout would turn point sizes into pixels at another device's resolution,
    // and the text would not match the printer's page. It must come before the first page count.
    document->documentLayout()->setPaintDevice(&printer);
    // Both passes get the same foot of two lines; another height here would shift the page breaks
    // and make the total wrong.
    TSeiten zaehlen(printer, nullptr, 2 * zeile);
    SeitenFuellen(zaehlen, *document, angaben, zeile);
    TSeiten seiten(printer, &painter, 2 * zeile, zaehlen.Anzahl());
    SeitenFuellen(seiten, *document, angaben, zeile);
}

// Gives the number of rows to print, or nothing if the dialog is cancelled. A protocol of up to
// kZeilenOhneFrage rows is printed whole without a question.
std::optional<std::size_t> ZeilenZumDrucken(std::size_t zeilen, QWidget* parent)
{
    if (zeilen <= kZeilenOhneFrage)
        return zeilen;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ZeilenDialog"));
    dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
    auto* frage =
        new QLabel(QStringLiteral("Das Protokoll hat %1 Zeilen. Wie viele sollen gedruckt werden?").arg(zeilen));
    frage->setWordWrap(true);
    auto* alle = new QRadioButton(QStringLiteral("&alle Zeilen"));
    alle->setObjectName(QStringLiteral("AlleRadioButton"));
    auto* erste = new QRadioButton(QStringLiteral("die &ersten Zeilen:"));
    erste->setObjectName(QStringLiteral("ErsteRadioButton"));
    erste->setChecked(true);
    auto* anzahl = new QSpinBox;
    anzahl->setObjectName(QStringLiteral("ZeilenSpinBox"));
    // The range is set before the value, since a spin box cuts a value to its current range, at
    // first 0 to 99. The start value fits, as the dialog appears only for more rows than that.
    anzahl->setRange(1, int(zeilen));
    anzahl->setValue(int(kZeilenOhneFrage));
    QObject::connect(erste, &QRadioButton::toggled, anzahl, &QSpinBox::setEnabled);
    auto* layout = new QVBoxLayout(&dialog);
    // Adding the widgets to the layout makes the dialog their parent. It deletes them at the end,
    // and as its children the two radio buttons exclude each other.
    for (QWidget* widget : std::initializer_list<QWidget*>{frage, alle, erste, anzahl, OkAbbrechen(dialog)})
        layout->addWidget(widget);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return alle->isChecked() ? zeilen : std::size_t(anzahl->value());
}
