#pragma once

#include <functional>
#include <utility>

// An object made on first use: one that costs time to make, and that many
// sessions never use, does not hold up the start. The maker gives it an
// owner (a Qt parent or the start-up code).
template <class TObject>
class TOnDemand {
public:
    TOnDemand() = default;
    explicit TOnDemand(std::function<TObject*()> make) : make_(std::move(make)) {}
    // One made already, or none when null.
    explicit TOnDemand(TObject* made) : made_(made) {}

    // Whether there is one, made or to be made.
    explicit operator bool() const { return made_ || make_; }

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
