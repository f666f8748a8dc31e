#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TPrgTable;

// HS addresses of the shown command cells whose text occurs nowhere in
// BefehlsListe, ascending. Empty command cells are skipped; only reads.
std::vector<int32_t> PrgCheck(const TPrgTable& table);

// The notices that report a check's result, one per box or line:
// "Unbekannter Befehl in HS 904" per address, else "keine unbekannten Befehle".
std::vector<std::string> PrgCheckNotices(const std::vector<int32_t>& unknownAt);
