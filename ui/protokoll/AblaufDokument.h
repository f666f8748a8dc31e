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

// What a printed run shows: a head with the program file's name, the open
// task's title, the date and lines for name and class; the listing of the
// shown rows with the commands in bold, as they stood when the run began;
// the run settings; why the run ended; the protocol in columns side by
// side, whose captions stand again at the top of each.
struct TDruckAngaben {
    QString programmDatei; // empty for a program never loaded or saved
    QString aufgabe;       // the open task's title; empty for none
    QDate datum;
    const TPrgTable& table; // as the run began
    bool nachAblauf;        // a run is kept, which the table is from: else it is the table as it stands
    const TAblaufSettings& settings;
    const TAblaufProtokoll& protokoll;
    QString ende;                // why the run ended, as the status line says it; empty for none
    std::size_t protokollZeilen; // the first rows of the protocol to print
};

// Paper's type size, table lines and caption ground: the document and the
// painted protocol look alike.
inline constexpr qreal kDruckPunkte = 9.5;
inline constexpr QRgb kDruckLinie = qRgb(150, 150, 150);
inline constexpr QRgb kDruckKopfGrund = qRgb(225, 225, 225);

// The text before the protocol: head, listing, settings and the protocol's heading.
std::unique_ptr<QTextDocument> AblaufDokument(const TDruckAngaben& angaben);
