#pragma once

#include <string>

// Puts the bytes of a program file (or a report) at the path as a save
// does: a regular file is replaced as a whole, keeping its mode; a device,
// FIFO or socket is written into and stays what it is. A file the user may
// not write stays as it is. Failures raise KelvaroError with
// the "kann nicht erstellt werden" or the "Stream-Schreibfehler" text.
void WriteProgramFile(const std::string& path, const std::string& bytes);

// As WriteProgramFile, but only into a regular file, new or replaced: a
// document such as the window's PDF would hold the window in a FIFO and be
// lost in a device. What is not a regular file is refused unopened with
// the "kann nicht erstellt werden" text.
void WriteRegularFile(const std::string& path, const std::string& bytes);
