#pragma once

#include "Befehle.h"
#include "model/PrgTable.h"
#include "model/SharedText.h"

#include <array>
#include <cstdint>
#include <optional>

// What a run works out of the content cells it reads, once per text rather
// than once per step: the command a cell names, its number, and the
// address text of its row for the protocol. Any change of the table drops
// all of it, seen by Auffrischen before the lookups; the run's own writes,
// announced through Geschrieben, drop only the row written. Read every
// step, so the lookups are inline.
class TZellenCache {
public:
    explicit TZellenCache(const TPrgTable& table) : table_(table), writesSeen_(table.Writes()) {}

    // BefehlErkennen of the cell's text.
    TBefehl Befehl(int32_t row)
    {
        TZelle& zelle = Zelle(row);
        if (!zelle.befehlGelesen)
            Erkennen(zelle);
        return zelle.befehl;
    }
    // TextToWord of the cell's text; a text that is no number raises its
    // error every time.
    int32_t Wort(int32_t row)
    {
        TZelle& zelle = Zelle(row);
        if (!zelle.wort)
            Umwandeln(zelle);
        return *zelle.wort;
    }
    // The HS address of the row as text, held once.
    const TSharedText& Adresse(int32_t row)
    {
        TZelle& zelle = Zelle(row);
        if (zelle.adresse.empty())
            Benennen(zelle);
        return zelle.adresse;
    }

    // Drops all when the table changed since the last look: an equal count
    // means the same texts, as no table comes back to a count it had, not
    // even when it is assigned another. The table changes only between
    // steps, so a step asks once, not at every lookup.
    void Auffrischen()
    {
        if (table_.Writes() != writesSeen_)
            Leeren();
    }
    // `wort`, when given, is the number the written text stands for, kept so
    // that a counting loop does not read back the text it has just written.
    void Geschrieben(int32_t row, std::optional<int32_t> wort = std::nullopt)
    {
        // Only this write happened since the last look, as every other
        // change moves the count on too: the rest still holds.
        if (table_.Writes() != writesSeen_ + 1)
            Leeren();
        writesSeen_ = table_.Writes();
        TZelle& zelle = zellen_[static_cast<uint32_t>(row) % kZellen];
        if (zelle.row == row) {
            // The row's address text stays; what its text meant goes.
            zelle.befehlGelesen = false;
            zelle.wort = wort;
        } else if (wort) {
            Belegen(zelle, row);
            zelle.wort = wort;
        }
    }
    void Leeren();

private:
    struct TZelle {
        int32_t row = -1; // -1: holds nothing
        bool befehlGelesen = false;
        TBefehl befehl = TBefehl::bfUnbekannt;
        std::optional<int32_t> wort;
        TSharedText adresse;
    };
    static constexpr std::size_t kZellen = 128; // loops of programs up to this size

    TZelle& Zelle(int32_t row)
    {
        TZelle& zelle = zellen_[static_cast<uint32_t>(row) % kZellen];
        if (zelle.row != row)
            Belegen(zelle, row);
        return zelle;
    }
    static void Belegen(TZelle& zelle, int32_t row);
    void Erkennen(TZelle& zelle) const;
    void Umwandeln(TZelle& zelle) const;
    static void Benennen(TZelle& zelle);

    const TPrgTable& table_;
    uint64_t writesSeen_;
    std::array<TZelle, kZellen> zellen_{};
};
