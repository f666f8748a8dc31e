/*
 * Takes the run protocol out of the workplace in three ways: as a CSV table, through a print
 * preview and as a PDF file. Printing and PDF share one path: ask how many rows to take, gather
 * program table, settings, protocol and closing text into one TDruckAngaben, and hand that to the
 * page drawing. Cancelling any dialog on the way ends the command with nothing written.
 */
#include "ProtokollAusgabe.h"

#include "AblaufDruck.h"
#include "DruckVorschau.h"
#include "ZeilenDialog.h"
#include "model/files/FileWriting.h"
#include "model/table/PrgTable.h"
#include "task/Csv.h"
#include "ui/text/CellText.h"
#include "ui/widgets/FileDialog.h"
#include "workplace/Arbeitsplatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace {

// "summe.asm" gives "summe-protokoll.pdf" in the program's folder; no program file, no name.
QString PdfNameFor(const QString& programFile)
{
    // Without this check an empty name would still come out as "-protokoll.pdf".
    if (programFile.isEmpty())
        return {};
    const QFileInfo program(programFile);
    // completeBaseName() drops the last suffix only, so "a.b.asm" becomes "a.b-protokoll.pdf".
    return program.absoluteDir().filePath(program.completeBaseName() + QStringLiteral("-protokoll.pdf"));
}

} // namespace

TProtokollAusgabe::TProtokollAusgabe(const TArbeitsplatz& arbeitsplatz, std::function<TAblaufSettings()> settings,
                                     QWidget* window)
    : QObject(window),
      arbeitsplatz_(arbeitsplatz),
      settings_(std::move(settings)),
      window_(window),
      exportDialog_(FileDialogOnDemand("ExportDialog", QStringLiteral("Protokoll exportieren"), QFileDialog::AcceptSave,
                                       window, QStringLiteral("CSV-Tabelle (*.csv)"), QStringLiteral("csv"))),
      pdfDialog_(FileDialogOnDemand("PdfDialog", QStringLiteral("Als PDF speichern"), QFileDialog::AcceptSave, window,
                                    QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")))
{
}

void TProtokollAusgabe::ProtokollExportierenClick()
{
    if (exportDialog_->Execute())
        CsvSpeichern(LocalPath(exportDialog_->FileName()),
                     ProtokollTabelle(arbeitsplatz_.Protokoll(), TColumnChoice::Captioned));
}

namespace {

// As the status line says it; a run not yet ended or stopped by an error says so first.
QString AblaufEnde(const TArbeitsplatz& arbeitsplatz)
{
    const QString status = ToQString(arbeitsplatz.StatusText(TStatusForm::Fenster));
    switch (arbeitsplatz.Ablauf().State()) {
    case TAblaufState::Laeuft: return QStringLiteral("Noch nicht zu Ende: ") + status;
    // The error as its box said it; the status line's "Fehler in HS …" would say "Fehler" twice.
    case TAblaufState::Fehler:
        return QStringLiteral("Abgebrochen mit dem Fehler: ") + ToQString(arbeitsplatz.StatusText(TStatusForm::Text));
    default: return status;
    }
}

} // namespace

// Start table, settings and row count come from the caller, while protocol, closing text and date
// are read at the moment of the call.
TDruckAngaben TProtokollAusgabe::DruckAngaben(const TPrgTable& start, const TAblaufSettings& settings,
                                              std::size_t zeilen) const
{
    const TAufgabenPruefung& pruefung = arbeitsplatz_.Pruefung();
    // The file's name on paper as the user gave it.
    return {ProgramFile(),
            pruefung.Offen() ? ToQString(pruefung.Aufgabe().Titel) : QString(),
            QDate::currentDate(),
            start,
            arbeitsplatz_.Ablauf().State() != TAblaufState::KeinAblauf,
            settings,
            arbeitsplatz_.Protokoll(),
            AblaufEnde(arbeitsplatz_),
            zeilen};
}

void TProtokollAusgabe::DruckenClick()
{
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(arbeitsplatz_.Protokoll().Rows().size(), window_);
    if (!zeilen)
        return;
    // Settings and start table are fetched once, before the preview opens, so each repaint inside
    // it draws from the same two values.
    const TAblaufSettings settings = settings_();
    const TPrgTable start = arbeitsplatz_.Ablauf().TableAtStart();
    // Capturing the locals by reference holds because ShowDruckVorschau() returns only once the
    // preview is closed.
    ShowDruckVorschau(*window_, "DruckVorschau",
                      [&](QPrinter& printer) { AblaufDrucken(printer, DruckAngaben(start, settings, *zeilen)); });
}

void TProtokollAusgabe::AlsPdfSpeichernClick()
{
    // The file is chosen before the row question; an empty suggestion is passed when the program
    // has no file yet.
    if (!pdfDialog_->Execute(PdfNameFor(ProgramFile())))
        return;
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(arbeitsplatz_.Protokoll().Rows().size(), window_);
    if (!zeilen)
        return;
    const QByteArray pdf = AblaufPdf(DruckAngaben(arbeitsplatz_.Ablauf().TableAtStart(), settings_(), *zeilen));
    WriteRegularFile(LocalPath(pdfDialog_->FileName()), pdf.toStdString());
}

QString TProtokollAusgabe::ProgramFile() const
{
    // The workplace keeps the name as bytes; decodeName() reads them the way Qt reads file names
    // of the system.
    return QFile::decodeName(QByteArray::fromStdString(arbeitsplatz_.FileName()));
}
