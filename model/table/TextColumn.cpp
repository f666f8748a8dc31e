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

TSharedText TTextColumn::Set(int32_t row, TSharedText&& text)
{
    const auto index = static_cast<std::size_t>(row);
    // Any growth comes before the write: growth that runs out of memory
    // leaves the cell as it was, so a run's write is never without its undo.
    if (index >= block_.size() && !text.empty()) {
        if (BlockReaches(row))
            GrowBlockTo(row);
        else if (MapDoublesWith(row))
            GrowOverMap();
    }
    if (index < block_.size()) {
        TSharedText& cell = block_[index];
        blockFilled_ += std::size_t(cell.empty()) - std::size_t(text.empty());
        swap(cell, text);
        return std::move(text);
    }
    if (text.empty()) {
        // Emptying never allocates.
        auto it = map_.find(row);
        if (it == map_.end())
            return {};
        TSharedText old = std::move(it->second);
        map_.erase(it);
        return old;
    }
    auto [it, added] = map_.try_emplace(row, std::move(text));
    if (!added)
        swap(it->second, text); // try_emplace left it whole
    return std::move(text);
}

// The map reaches a power of two from 64 on with this row.
bool TTextColumn::MapDoublesWith(int32_t row) const
{
    const std::size_t size = map_.size() + 1;
    return size >= 64 && (size & (size - 1)) == 0 && !map_.contains(row);
}

// Rows written beyond a gap (empty lines of a program) went to the map;
// now and then, as the map doubles, the block takes the longest run of
// them that leaves it half filled.
void TTextColumn::GrowOverMap()
{
    std::vector<int32_t> rows;
    rows.reserve(map_.size());
    for (const auto& entry : map_)
        rows.push_back(entry.first);
    std::sort(rows.begin(), rows.end());
    std::size_t reach = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if ((static_cast<std::size_t>(rows[i]) + 1) / 2 <= blockFilled_ + i + 1)
            reach = static_cast<std::size_t>(rows[i]) + 1;
    if (reach > block_.size())
        GrowBlockTo(static_cast<int32_t>(reach - 1));
}

// The block may take the row while it stays at least half filled (rows of
// the map that it would take are not counted here, but in GrowOverMap), and
// always within the first rows, where programs and their variables lie.
bool TTextColumn::BlockReaches(int32_t row) const
{
    constexpr std::size_t kFirstRows = 1024;
    const auto rows = static_cast<std::size_t>(row) + 1;
    return rows <= kFirstRows || rows / 2 <= blockFilled_ + 1;
}

// Grows ahead of the row, as far as the block stays half filled, so that
// rows written one after the other grow it only now and then.
void TTextColumn::GrowBlockTo(int32_t row)
{
    const std::size_t from = block_.size();
    const std::size_t needed = static_cast<std::size_t>(row) + 1;
    if (needed > block_.capacity())
        block_.reserve(std::max(needed, 2 * block_.capacity()));
    const std::size_t to = std::max(needed, std::min(block_.capacity(), 2 * blockFilled_ + 2));
    block_.resize(to);
    // The map's rows that the block now covers move into it.
    auto take = [&](std::unordered_map<int32_t, TSharedText>::iterator it) {
        block_[static_cast<std::size_t>(it->first)] = std::move(it->second);
        ++blockFilled_;
        return map_.erase(it);
    };
    if (map_.empty())
        return;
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
