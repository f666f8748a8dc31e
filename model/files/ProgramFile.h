#pragma once

#include <string>

class TPrgTable;

// What a load reads. The window takes no FIFO, device or socket, which
// could hold it for ever; it fails with "Dateizugriff verweigert".
enum class TLoadSource { AnyFile, NoSpecialFile };

// Program files (*.asm): one line per shown row of the "Inhalt" column, the
// header line first, CR LF after every line. Paths are in the local 8-bit
// (UTF-8) encoding; failures raise KelvaroError with the German text.
void LoadProgram(TPrgTable& table, const std::string& path, TLoadSource source = TLoadSource::AnyFile);
void SaveProgram(const TPrgTable& table, const std::string& path);
