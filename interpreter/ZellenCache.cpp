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

void TZellenCache::Geschrieben(int32_t row, std::optional<int32_t> wort)
{
    // Only this write happened since the last look: the rest still holds.
    if (table_.Writes() != writesSeen_ + 1)
        Leeren();
    writesSeen_ = table_.Writes();
    TZelle& zelle = zellen_[static_cast<uint32_t>(row) % kZellen];
    if (zelle.row == row || wort)
        zelle = TZelle{};
    if (wort) {
        zelle.row = row;
        zelle.wort = wort;
    }
}

void TZellenCache::Leeren()
{
    zellen_.fill(TZelle{});
    writesSeen_ = table_.Writes();
}
