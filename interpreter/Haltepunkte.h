#pragma once

#include <cstdint>
#include <set>

// The addresses at which a run pauses before executing the command there.
// They belong to addresses, not to texts, so editing and loading keep them,
// and program files never hold them.
class THaltepunkte {
public:
    bool IsEmpty() const { return addresses_.empty(); }
    bool Contains(int32_t address) const { return addresses_.count(address) != 0; }
    void Toggle(int32_t address)
    {
        if (!addresses_.erase(address))
            addresses_.insert(address);
    }
    void Clear() { addresses_.clear(); }

private:
    std::set<int32_t> addresses_;
};
