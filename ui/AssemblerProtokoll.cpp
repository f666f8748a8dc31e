// The main window's handlers that hand the protocol out: as a CSV table,
// on paper and as a PDF file.
#include "AssemblerUnit.h"

#include "Vorfuehrung.h"

#include "AblaufDruck.h"
#include "FileDialog.h"
#include "base/KelvaroError.h"
#include "model/FileErrors.h"
#include "task/Csv.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// A PDF printer writes nothing and says nothing where it cannot create its file.
void CheckCreatable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw KelvaroError(FileErrors::CannotCreateMessage(path.toStdString()));
}

} // namespace

void TAssemblerForm::ProtokollExportierenClick(QObject*)
{
    vorfuehrung_->Anhalten(); // a modal window stops the demonstration, as loading does
    if (ExportDialog->Execute())
        CsvSpeichern(LocalPath(ExportDialog->FileName()), ProtokollTabelle(ablaufProtokoll_));
}

TDruckAngaben TAssemblerForm::DruckAngaben(const TAblaufSettings& settings, std::size_t zeilen) const
{
    return {programmDatei_, QDate::currentDate(), prgTable_, settings, ablaufProtokoll_, zeilen};
}

void TAssemblerForm::DruckenClick(QObject*)
{
    vorfuehrung_->Anhalten(); // a modal window stops the demonstration, as loading does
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

void TAssemblerForm::AlsPdfSpeichernClick(QObject*)
{
    vorfuehrung_->Anhalten(); // a modal window stops the demonstration, as loading does
    if (!PdfDialog->Execute())
        return;
    const std::optional<std::size_t> zeilen = ZeilenZumDrucken(ablaufProtokoll_.Rows().size(), this);
    if (!zeilen)
        return;
    CheckCreatable(PdfDialog->FileName());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfDialog->FileName());
    AblaufDrucken(printer, DruckAngaben(AblaufSettings(), *zeilen));
}
