// Prints how long printing a run as PDF takes and how many pages it makes:
// a 16000-step run, its first 2000 rows and all 16001.
#include "interpreter/Ablauf.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "ui/protokoll/AblaufDruck.h"
#include "OffscreenPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The page objects of the PDF file, each "/Type /Page" but for the page tree's "/Type /Pages".
long long PageCount(const QString& pdf)
{
    QFile file(pdf);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return bytes.count("/Type /Page") - bytes.count("/Type /Pages");
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenUnlessChosen();
    QApplication application(argc, argv);
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 1, "JMP");
    table.SetCell(1, 2, "900");
    TAblaufSettings settings;
    settings.Speicher[0] = {true, 901};
    TAblaufProtokoll protokoll;
    AblaufStarten(table, settings, protokoll);
    QTemporaryDir folder;
    for (std::size_t rows : {std::size_t(2000), protokoll.Rows().size()}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("ablauf.pdf")));
        QElapsedTimer timer;
        timer.start();
        AblaufDrucken(printer,
                      {QStringLiteral("schleife.asm"), QString(), QDate::currentDate(), table, true, settings,
                       protokoll, QStringLiteral("Ende nach 16000 Schritten"), rows});
        const long long ms = timer.elapsed();
        std::printf("PDF of %zu protocol rows: %lld ms, %lld pages\n", rows, ms, PageCount(printer.outputFileName()));
    }
}
