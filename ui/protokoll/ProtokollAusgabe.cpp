// The main window's handlers that hand the protocol out: as a CSV table,
// on paper and as a PDF file.
#include "ui/main/AssemblerUnit.h"


#include "AblaufDruck.h"
#include "ui/widgets/FileDialog.h"
#include "model/FileWriting.h"
#include "task/Csv.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

void TAssemblerForm::ProtokollExportierenClick()
{
    if (ExportDialog->Execute())
        CsvSpeichern(LocalPath(ExportDialog->FileName()), ProtokollTabelle(ablaufProtokoll_));
}

TDruckAngaben TAssemblerForm::DruckAngaben(const TAblaufSettings& settings, std::size_t zeilen) const
{
    return {programmDatei_, QDate::currentDate(), prgTable_, settings, ablaufProtokoll_, zeilen};
}

void TAssemblerForm::DruckenClick()
{
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(ablaufProtokoll_.Rows().size(), this);
    if (!zeilen)
        return;
    const TAblaufSettings settings = AblaufSettings();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("DruckVorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { AblaufDrucken(*target, DruckAngaben(settings, *zeilen)); });
    preview.exec();
}

void TAssemblerForm::AlsPdfSpeichernClick()
{
    if (!PdfDialog->Execute())
        return;
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(ablaufProtokoll_.Rows().size(), this);
    if (!zeilen)
        return;
    const QByteArray pdf = AblaufPdf(DruckAngaben(AblaufSettings(), *zeilen));
    WriteRegularFile(LocalPath(PdfDialog->FileName()), pdf.toStdString());
}
