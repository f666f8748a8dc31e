#pragma once

#include <cstdint>
#include <set>
#include <utility>

// The addresses at which a run pauses before executing the command there.
// Typing and loading keep them, a pair of rows inserted or deleted moves
// them with their rows, and program files never hold them.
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
    const std::set<int32_t>& Addresses() const { return addresses_; }
    // Rows inserted or deleted at `from` move the breakpoints behind them:
    // `by` > 0 inserts that many addresses, `by` < 0 deletes as many, and
    // a breakpoint on a deleted address goes with it.
    void Shift(int32_t from, int32_t by)
    {
        const int32_t gone = by < 0 ? -by : 0;
        std::set<int32_t> moved(addresses_.begin(), addresses_.lower_bound(from));
        for (auto it = addresses_.lower_bound(from); it != addresses_.end(); ++it)
            if (*it - from >= gone)
                moved.insert(*it + by);
        addresses_ = std::move(moved);
    }

private:
    std::set<int32_t> addresses_;
};
