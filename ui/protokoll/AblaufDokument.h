#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <cstddef>
#include <memory>

class QTextDocument;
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
