#include "ProtokollAusgabe.h"

#include "AblaufDruck.h"
#include "ZeilenDialog.h"
#include "model/FileWriting.h"
#include "task/Csv.h"
#include "ui/widgets/FileDialog.h"
#include "workplace/Arbeitsplatz.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>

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
    return {QFile::decodeName(QByteArray::fromStdString(arbeitsplatz_.FileName())),
            QDate::currentDate(),
            arbeitsplatz_.Table(),
            settings,
            arbeitsplatz_.Protokoll(),
            zeilen};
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
    if (!pdfDialog_->Execute())
        return;
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(arbeitsplatz_.Protokoll().Rows().size(), window_);
    if (!zeilen)
        return;
    const QByteArray pdf = AblaufPdf(DruckAngaben(settings_(), *zeilen));
    WriteRegularFile(LocalPath(pdfDialog_->FileName()), pdf.toStdString());
}
