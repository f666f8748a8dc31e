#pragma once

#include "interpreter/Ablauf.h"
#include "ui/frame/OnDemand.h"

#include <QObject>
#include <cstddef>
#include <functional>

class QWidget;
class TArbeitsplatz;
class TFileDialog;
struct TDruckAngaben;

// Hands the protocol out: as a CSV table, on paper and as a PDF file. Paper
// shows the program table, the run settings and the program file's name too;
// the PDF file is offered a name after the program file's.
class TProtokollAusgabe : public QObject {
    Q_OBJECT
public:
    // The settings as a run would read them now; the dialogs belong to the window.
    TProtokollAusgabe(const TArbeitsplatz& arbeitsplatz, std::function<TAblaufSettings()> settings, QWidget* window);

    void ProtokollExportierenClick();
    void DruckenClick();
    void AlsPdfSpeichernClick();

private:
    TDruckAngaben DruckAngaben(const TAblaufSettings& settings, std::size_t zeilen) const;
    QString ProgramFile() const;

    const TArbeitsplatz& arbeitsplatz_;
    std::function<TAblaufSettings()> settings_;
    QWidget* window_;
    TOnDemand<TFileDialog> exportDialog_;
    TOnDemand<TFileDialog> pdfDialog_;
};
