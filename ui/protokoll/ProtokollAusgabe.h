#pragma once

#include "interpreter/Ablauf.h"
#include "ui/frame/OnDemand.h"

#include <QObject>
#include <cstddef>
#include <functional>

class QWidget;
class TArbeitsplatz;
class TFileDialog;
class TPrgTable;
struct TDruckAngaben;

// Hands the protocol out: as a CSV table, on paper and as a PDF file. Paper
// shows the program table as the run began, the run settings, why the run
// ended, the program file's name and the open task's title too; the PDF
// file is offered a name after the program file's.
class TProtokollAusgabe : public QObject {
    Q_OBJECT
public:
    // The settings as a run would read them now; the dialogs belong to the window.
    TProtokollAusgabe(const TArbeitsplatz& arbeitsplatz, std::function<TAblaufSettings()> settings, QWidget* window);

    void ProtokollExportierenClick();
    void DruckenClick();
    void AlsPdfSpeichernClick();

private:
    // The program on paper is the one the run began with.
    TDruckAngaben DruckAngaben(const TPrgTable& start, const TAblaufSettings& settings, std::size_t zeilen) const;
    QString ProgramFile() const;

    const TArbeitsplatz& arbeitsplatz_;
    std::function<TAblaufSettings()> settings_;
    QWidget* window_;
    TOnDemand<TFileDialog> exportDialog_;
    TOnDemand<TFileDialog> pdfDialog_;
};
