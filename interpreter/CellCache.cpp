/*
 * Fills cache entries on a miss: a slot is claimed for its row, then only the part asked for is
 * worked out from the table.
 */
#include "CellCache.h"

#include "base/Conversion.h"
#include "model/table/Address.h"

void TCellCache::Claim(TCell& cell, int32_t row)
{
    // The whole entry is reset, since a part left from the old row would count as already read for
    // the new one.
    cell = TCell{};
    cell.Row = row;
}

void TCellCache::Recognise(TCell& cell) const
{
    cell.Befehl = BefehlErkennen(table_.GetCell(kContentColumn, cell.Row));
    cell.BefehlRead = true;
}

void TCellCache::Convert(TCell& cell) const
{
    cell.Word = TextToWord(table_.GetCell(kContentColumn, cell.Row));
}

void TCellCache::NameAddress(TCell& cell)
{
    cell.Address = WordToText(AddressOfRow(cell.Row));
}

void TCellCache::Clear()
{
    cells_.fill(TCell{});
    writesSeen_ = table_.Writes();
}
