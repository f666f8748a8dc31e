// The text before the painted protocol: head, listing and settings, laid
// out by Qt's text document.
#include "AblaufDokument.h"

#include "ui/text/CellText.h"
#include "base/Conversion.h"
#include "interpreter/Ablauf.h"
#include "interpreter/Befehle.h"
#include "model/table/Address.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

constexpr int32_t kListingZeilen = 600;

QTextCharFormat Schrift(bool fett = false, qreal groesse = kDruckPunkte)
{
    QTextCharFormat format;
    format.setFontPointSize(groesse);
    format.setFontWeight(fett ? QFont::Bold : QFont::Normal);
    return format;
}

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
    zelle.setBorderBrush(QColor(kDruckLinie));
    zelle.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    if (kopf)
        zelle.setBackground(QColor(kDruckKopfGrund));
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
    if (!angaben.aufgabe.isEmpty())
        Absatz(cursor, QStringLiteral("Aufgabe: ") + angaben.aufgabe);
    const QString linie(28, u'_');
    Absatz(cursor, QStringLiteral("Name: ") + linie + QStringLiteral("        Klasse: ") + QString(12, u'_'),
           Schrift(), 12);
}

bool IstBefehl(int32_t row, std::string_view text)
{
    return AddressOfRow(row) % 2 == 0 && !text.empty() && BefehlErkennen(UpperCase(text)) != TBefehl::bfUnbekannt;
}

// One pair of columns: the captions, then the rows of its part of the program.
void ListingPaar(QTextTable* listing, const TPrgTable& table, int paar, int zeilen, int zellen)
{
    Zelle(listing, 0, 2 * paar, ToQString(table.GetCell(kLabelColumn, 0)), true);
    Zelle(listing, 0, 2 * paar + 1, ToQString(table.GetCell(kContentColumn, 0)), true);
    for (int32_t row = paar * zeilen + 1; row <= std::min((paar + 1) * zeilen, zellen); ++row) {
        const std::string_view inhalt = table.GetCell(kContentColumn, row);
        const int line = row - paar * zeilen;
        Zelle(listing, line, 2 * paar, ToQString(table.GetCell(kLabelColumn, row)));
        Zelle(listing, line, 2 * paar + 1, ToQString(inhalt), IstBefehl(row, inhalt));
    }
}

// The program's rows side by side in up to three pairs of columns, read
// downwards; a huge table is listed as far as a few pages take. After a
// run it is the program as the run found it, not as its writes left it.
void Listing(QTextCursor& cursor, const TPrgTable& table, bool nachAblauf)
{
    Ueberschrift(cursor, nachAblauf ? QStringLiteral("Programm beim Start des Ablaufs") : QStringLiteral("Programm"));
    const int32_t programm = LastProgramRow(table); // the rows without the empty ones at the end
    const int zellen = std::min(programm, kListingZeilen);
    const int paare = zellen <= 20 ? 1 : zellen <= 50 ? 2 : 3;
    const int zeilen = (zellen + paare - 1) / paare;
    QList<qreal> breiten;
    for (int paar = 0; paar < paare; ++paar)
        breiten << 7 << 20;
    QTextTable* listing = Tabelle(cursor, zeilen + 1, breiten);
    for (int paar = 0; paar < paare; ++paar)
        ListingPaar(listing, table, paar, zeilen, zellen);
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

} // namespace

std::unique_ptr<QTextDocument> AblaufDokument(const TDruckAngaben& angaben)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0); // the painted protocol starts at the left edge too
    QTextCursor cursor(document.get());
    Kopf(cursor, angaben);
    Listing(cursor, angaben.table, angaben.nachAblauf);
    Einstellungen(cursor, angaben.settings);
    Ueberschrift(cursor, QStringLiteral("Protokoll"));
    if (!angaben.ende.isEmpty())
        Absatz(cursor, angaben.ende);
    return document;
}
