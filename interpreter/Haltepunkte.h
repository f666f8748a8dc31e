#pragma once

#include <cstdint>
#include <set>

// The addresses at which a run pauses before executing the command there.
// They belong to addresses, not to texts, so editing and loading keep them,
// and program files never hold them.
class THaltepunkte {
public:
    bool Leer() const { return adressen_.empty(); }
    bool Enthaelt(int32_t adresse) const { return adressen_.count(adresse) != 0; }
    void Umschalten(int32_t adresse)
    {
        if (!adressen_.erase(adresse))
            adressen_.insert(adresse);
    }
    void Leeren() { adressen_.clear(); }

private:
    std::set<int32_t> adressen_;
};
