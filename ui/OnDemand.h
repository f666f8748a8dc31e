#pragma once

#include <functional>
#include <utility>

// An object made on first use: one that costs time to make, and that many
// sessions never use, does not hold up the start. The maker gives it a Qt
// parent, which owns it.
template <class TObject>
class TOnDemand {
public:
    TOnDemand() = default;
    explicit TOnDemand(std::function<TObject*()> make) : make_(std::move(make)) {}

    TObject* operator->()
    {
        if (!made_)
            made_ = make_();
        return made_;
    }

private:
    std::function<TObject*()> make_;
    TObject* made_ = nullptr;
};
