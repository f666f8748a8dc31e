#include "ZellenCache.h"

#include "base/Conversion.h"
#include "model/Address.h"
#include "model/PrgTable.h"

TZellenCache::TZelle& TZellenCache::Zelle(int32_t row)
{
    if (table_.Writes() != writesSeen_)
        Leeren();
    TZelle& zelle = zellen_[static_cast<uint32_t>(row) % kZellen];
    if (zelle.row != row) {
        zelle = TZelle{};
        zelle.row = row;
    }
    return zelle;
}

TBefehl TZellenCache::Befehl(int32_t row)
{
    TZelle& zelle = Zelle(row);
    if (!zelle.befehlGelesen) {
        zelle.befehl = BefehlErkennen(table_.GetCell(kContentColumn, row));
        zelle.befehlGelesen = true;
    }
    return zelle.befehl;
}

int32_t TZellenCache::Wort(int32_t row)
{
    TZelle& zelle = Zelle(row);
    if (!zelle.wort)
        zelle.wort = TextToWord(table_.GetCell(kContentColumn, row));
    return *zelle.wort;
}

const TSharedText& TZellenCache::Adresse(int32_t row)
{
    TZelle& zelle = Zelle(row);
    if (zelle.adresse.empty())
        zelle.adresse = TSharedText::HeldOnce(WordToText(AddressOfRow(row)));
    return zelle.adresse;
}

void TZellenCache::Geschrieben(int32_t row)
{
    // Only this write happened since the last look: the rest still holds.
    if (table_.Writes() != writesSeen_ + 1) {
        Leeren();
        return;
    }
    writesSeen_ = table_.Writes();
    TZelle& zelle = zellen_[static_cast<uint32_t>(row) % kZellen];
    if (zelle.row == row)
        zelle = TZelle{};
}

void TZellenCache::Leeren()
{
    zellen_.fill(TZelle{});
    writesSeen_ = table_.Writes();
}
