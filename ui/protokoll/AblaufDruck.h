#pragma once

#include "AblaufDokument.h"

#include <QByteArray>

class QPrinter;

// Prints on A4 portrait, "Seite n von m" at the foot of every page.
void AblaufDrucken(QPrinter& printer, const TDruckAngaben& angaben);
// The same pages as a PDF document, made in memory: what holds the file
// is written as a program is saved.
QByteArray AblaufPdf(const TDruckAngaben& angaben);
