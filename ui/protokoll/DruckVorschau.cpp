/*
 * Runs a modal print preview whose pages come from the caller's paint function, called again each
 * time the preview needs its pages.
 */
#include "DruckVorschau.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

void ShowDruckVorschau(QWidget& parent, const char* name, const std::function<void(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setObjectName(QLatin1String(name));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}
