#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;
class QWidget;
class TAblaufProtokoll;
class TPrgTable;
struct TAblaufSettings;

// What a printed run shows: a head with the program file's name, the date
// and lines for name and class; the listing of the shown rows with the
// commands in bold; the run settings; the protocol, whose captions stand
// again at the top of every page.
struct TDruckAngaben {
    QString programmDatei; // empty for a program never loaded or saved
    QDate datum;
    const TPrgTable& table;
    const TAblaufSettings& settings;
    const TAblaufProtokoll& protokoll;
    std::size_t protokollZeilen; // the first rows of the protocol to print
};

// Paper's type size, table lines and caption ground: the document and the
// painted protocol look alike.
inline constexpr qreal kDruckPunkte = 9.5;
inline constexpr QRgb kDruckLinie = qRgb(150, 150, 150);
inline constexpr QRgb kDruckKopfGrund = qRgb(225, 225, 225);

// The text before the protocol: head, listing, settings and the protocol's heading.
std::unique_ptr<QTextDocument> AblaufDokument(const TDruckAngaben& angaben);

// Prints on A4 portrait, "Seite n von m" at the foot of every page.
void AblaufDrucken(QPrinter& printer, const TDruckAngaben& angaben);
// The same pages as a PDF document, made in memory: what holds the file
// is written as a program is saved.
QByteArray AblaufPdf(const TDruckAngaben& angaben);

// A protocol of more rows than fit on a few pages is printed only as far
// as the user says: all rows, or the first N. Nothing when cancelled.
inline constexpr std::size_t kZeilenOhneFrage = 150;
std::optional<std::size_t> ZeilenZumDrucken(std::size_t zeilen, QWidget* parent);
