#include "TextColumn.h"

#include <algorithm>

namespace {
const TSharedText kEmpty;
}

const TSharedText& TTextColumn::FromMap(int32_t row) const
{
    auto it = map_.find(row);
    return it == map_.end() ? kEmpty : it->second;
}

bool TTextColumn::Set(int32_t row, TSharedText text)
{
    const auto index = static_cast<std::size_t>(row);
    if (index >= block_.size() && !text.empty() && BlockReaches(row))
        GrowBlockTo(row);
    if (index < block_.size()) {
        TSharedText& cell = block_[index];
        const bool held = !cell.empty();
        blockFilled_ += std::size_t(!held) - std::size_t(text.empty());
        cell = std::move(text);
        return held;
    }
    if (text.empty())
        return map_.erase(row) != 0; // emptying never allocates
    auto [it, added] = map_.try_emplace(row, std::move(text));
    if (!added)
        it->second = std::move(text); // try_emplace left it whole
    return !added;
}

// The block may take the row while it stays at least half filled (rows of
// the map that it would take are not counted: it may stay shorter).
bool TTextColumn::BlockReaches(int32_t row) const
{
    return (static_cast<std::size_t>(row) + 1) / 2 <= blockFilled_ + 1;
}

void TTextColumn::GrowBlockTo(int32_t row)
{
    const std::size_t from = block_.size();
    const auto to = static_cast<std::size_t>(row) + 1;
    if (to > block_.capacity())
        block_.reserve(std::max(to, 2 * block_.capacity()));
    block_.resize(to);
    // The map's rows that the block now covers move into it.
    auto take = [&](std::unordered_map<int32_t, TSharedText>::iterator it) {
        block_[static_cast<std::size_t>(it->first)] = std::move(it->second);
        ++blockFilled_;
        return map_.erase(it);
    };
    if (map_.size() < to - from) {
        for (auto it = map_.begin(); it != map_.end();)
            it = static_cast<std::size_t>(it->first) < to ? take(it) : std::next(it);
    } else {
        for (std::size_t index = from; index < to; ++index)
            if (auto it = map_.find(static_cast<int32_t>(index)); it != map_.end())
                take(it);
    }
}

void TTextColumn::Reserve(int32_t rows)
{
    block_.reserve(static_cast<std::size_t>(std::max(rows, 0)));
}
