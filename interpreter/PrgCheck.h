#pragma once

#include <cstdint>
#include <vector>

class TPrgTable;

// HS addresses of the shown command cells whose text occurs nowhere in
// BefehlsListe, ascending. Empty command cells are skipped; only reads.
std::vector<int32_t> PrgCheck(const TPrgTable& table);
