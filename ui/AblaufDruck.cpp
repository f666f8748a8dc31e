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

constexpr qreal kPunkte = 9.5;

QTextCharFormat Schrift(bool fett = false, qreal groesse = kPunkte)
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

// A table whose first row holds the captions, repeated at the top of every
// page; each column takes the given percentage of the page's width.
void Ueberschrift(QTextCursor& cursor, const QString& text)
{
    QTextBlockFormat block;
    block.setTopMargin(10);
    block.setBottomMargin(4);
    cursor.insertBlock(block, Schrift(true, 11));
    cursor.insertText(text, Schrift(true, 11));
}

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
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCellFormat zelle;
            zelle.setBorder(0.5);
            zelle.setBorderBrush(QColor(150, 150, 150));
            zelle.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (row == 0)
                zelle.setBackground(QColor(225, 225, 225));
            table->cellAt(row, column).setFormat(zelle);
        }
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

bool IstBefehl(int32_t row, const std::string& text)
{
    return AddressOfRow(row) % 2 == 0 && !text.empty() && BefehlErkennen(UpperCase(text)) != TBefehl::bfUnbekannt;
}

// The shown rows side by side in up to three pairs of columns, read downwards.
void Listing(QTextCursor& cursor, const TPrgTable& table)
{
    Ueberschrift(cursor, QStringLiteral("Programm"));
    const int zellen = std::max(table.RowCount() - 1, 0);
    const int paare = zellen <= 20 ? 1 : zellen <= 50 ? 2 : 3;
    const int zeilen = (zellen + paare - 1) / paare;
    QList<qreal> breiten;
    for (int paar = 0; paar < paare; ++paar)
        breiten << 7 << 20;
    QTextTable* listing = Tabelle(cursor, zeilen + 1, breiten);
    for (int paar = 0; paar < paare; ++paar) {
        Zelle(listing, 0, 2 * paar, ToQString(table.GetCell(0, 0)), true);
        Zelle(listing, 0, 2 * paar + 1, ToQString(table.GetCell(1, 0)), true);
        for (int32_t row = paar * zeilen + 1; row <= std::min((paar + 1) * zeilen, zellen); ++row) {
            const std::string& inhalt = table.GetCell(1, row);
            const int line = row - paar * zeilen;
            Zelle(listing, line, 2 * paar, ToQString(table.GetCell(0, row)));
            Zelle(listing, line, 2 * paar + 1, ToQString(inhalt), IstBefehl(row, inhalt));
        }
    }
    cursor.movePosition(QTextCursor::End);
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

void Protokoll(QTextCursor& cursor, const TAblaufProtokoll& protokoll, std::size_t zeilen)
{
    Ueberschrift(cursor, QStringLiteral("Protokoll"));
    // The watch columns of slots that were off stay off paper.
    std::vector<std::size_t> spalten;
    for (std::size_t column = 0; column < kAblaufSpalten; ++column)
        if (!protokoll.Captions()[column].empty())
            spalten.push_back(column);
    zeilen = std::min(zeilen, protokoll.Rows().size());
    QTextTable* table = Tabelle(cursor, int(zeilen) + 1, QList<qreal>(qsizetype(spalten.size()), 13));
    // As in the window: the step number left, the figures and cell texts centred.
    const auto ausrichtung = [](std::size_t i) { return i == 0 ? Qt::AlignLeft : Qt::AlignHCenter; };
    for (std::size_t i = 0; i < spalten.size(); ++i)
        Zelle(table, 0, int(i), ToQString(protokoll.Captions()[spalten[i]]), true, ausrichtung(i));
    for (std::size_t row = 0; row < zeilen; ++row)
        for (std::size_t i = 0; i < spalten.size(); ++i)
            Zelle(table, int(row) + 1, int(i), ToQString(protokoll.Rows()[row][TAblaufSpalte(spalten[i])].Str()),
                  false, ausrichtung(i));
    cursor.movePosition(QTextCursor::End);
    if (zeilen < protokoll.Rows().size())
        Absatz(cursor, QStringLiteral("Gedruckt sind die ersten %1 von %2 Zeilen.").arg(zeilen).arg(protokoll.Rows().size()));
}

} // namespace

std::unique_ptr<QTextDocument> AblaufDokument(const TDruckAngaben& angaben)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    Kopf(cursor, angaben);
    Listing(cursor, angaben.table);
    Einstellungen(cursor, angaben.settings);
    Protokoll(cursor, angaben.protokoll, angaben.protokollZeilen);
    return document;
}

void AblaufDrucken(QPrinter& printer, const TDruckAngaben& angaben)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Kelvaro-Ablaufprotokoll"));
    AblaufDokument(angaben)->print(&printer);
}

std::optional<std::size_t> ZeilenZumDrucken(std::size_t zeilen, QWidget* parent)
{
    if (zeilen <= kZeilenOhneFrage)
        return zeilen;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ZeilenDialog"));
    dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
    auto* frage = new QLabel(QStringLiteral("Das Protokoll hat %1 Zeilen. Wie viele sollen gedruckt werden?").arg(zeilen));
    frage->setWordWrap(true);
    auto* alle = new QRadioButton(QStringLiteral("&alle Zeilen"));
    alle->setObjectName(QStringLiteral("AlleRadioButton"));
    auto* erste = new QRadioButton(QStringLiteral("die &ersten Zeilen:"));
    erste->setObjectName(QStringLiteral("ErsteRadioButton"));
    erste->setChecked(true);
    auto* anzahl = new QSpinBox;
    anzahl->setObjectName(QStringLiteral("ZeilenSpinBox"));
    anzahl->setRange(1, int(zeilen));
    anzahl->setValue(int(kZeilenOhneFrage));
    QObject::connect(erste, &QRadioButton::toggled, anzahl, &QSpinBox::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{frage, alle, erste, anzahl, buttons})
        layout->addWidget(widget);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return alle->isChecked() ? zeilen : std::size_t(anzahl->value());
}
