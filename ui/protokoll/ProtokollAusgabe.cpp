#include "ProtokollAusgabe.h"

#include "AblaufDruck.h"
#include "ZeilenDialog.h"
#include "model/FileWriting.h"
#include "task/Csv.h"
#include "ui/widgets/FileDialog.h"
#include "workplace/Arbeitsplatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// "summe.asm" gives "summe-protokoll.pdf" in the program's folder; no program file, no name.
QString PdfNameFor(const QString& programFile)
{
    if (programFile.isEmpty())
        return {};
    const QFileInfo program(programFile);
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
        CsvSpeichern(LocalPath(exportDialog_->FileName()), ProtokollTabelle(arbeitsplatz_.Protokoll()));
}

TDruckAngaben TProtokollAusgabe::DruckAngaben(const TAblaufSettings& settings, std::size_t zeilen) const
{
    // The file's name on paper as the user gave it.
    return {ProgramFile(), QDate::currentDate(), arbeitsplatz_.Table(), settings, arbeitsplatz_.Protokoll(), zeilen};
}

void TProtokollAusgabe::DruckenClick()
{
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(arbeitsplatz_.Protokoll().Rows().size(), window_);
    if (!zeilen)
        return;
    const TAblaufSettings settings = settings_();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setObjectName(QStringLiteral("DruckVorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { AblaufDrucken(*target, DruckAngaben(settings, *zeilen)); });
    preview.exec();
}

void TProtokollAusgabe::AlsPdfSpeichernClick()
{
    if (!pdfDialog_->Execute(PdfNameFor(ProgramFile())))
        return;
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(arbeitsplatz_.Protokoll().Rows().size(), window_);
    if (!zeilen)
        return;
    const QByteArray pdf = AblaufPdf(DruckAngaben(settings_(), *zeilen));
    WriteRegularFile(LocalPath(pdfDialog_->FileName()), pdf.toStdString());
}

QString TProtokollAusgabe::ProgramFile() const
{
    return QFile::decodeName(QByteArray::fromStdString(arbeitsplatz_.FileName()));
}
