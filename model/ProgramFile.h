#pragma once

#include <string>

class TPrgTable;

// Program files (*.asm): one line per shown row of the "Inhalt" column, the
// header line first, CR LF after every line. Paths are in the local 8-bit
// (UTF-8) encoding; failures raise KelvaroError with the German text.
void LoadProgram(TPrgTable& table, const std::string& path);
void SaveProgram(const TPrgTable& table, const std::string& path);
