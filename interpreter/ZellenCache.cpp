/*
 * Works out what the inline lookups found missing, one part at a time, and empties the cache when
 * the table has changed.
 */
#include "ZellenCache.h"

#include "base/Conversion.h"
#include "model/Address.h"

void TZellenCache::Belegen(TZelle& zelle, int32_t row)
{
    zelle = TZelle{};
    zelle.row = row;
}

void TZellenCache::Erkennen(TZelle& zelle) const
{
    zelle.befehl = BefehlErkennen(table_.GetCell(kContentColumn, zelle.row));
    zelle.befehlGelesen = true;
}

void TZellenCache::Umwandeln(TZelle& zelle) const
{
    zelle.wort = TextToWord(table_.GetCell(kContentColumn, zelle.row));
}

void TZellenCache::Benennen(TZelle& zelle)
{
    zelle.adresse = WordToText(AddressOfRow(zelle.row));
}

void TZellenCache::Leeren()
{
    zellen_.fill(TZelle{});
    // Taking over the count here keeps the next Auffrischen from emptying the cache again.
    writesSeen_ = table_.Writes();
}
