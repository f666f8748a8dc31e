#pragma once

#include <QString>

// The application title follows from the program file's name: the name
// without folder, cut before its first period, lower case after the first
// character ("ASSEMBLER.EXE" gives "Assembler").
QString ApplicationTitle(const QString& programFilePath);
