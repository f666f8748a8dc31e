#pragma once

#include "SharedText.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The texts of one table column by row (0 and up). The rows from 0 up lie
// in one block, as long as it is short or at least half of its rows hold a
// text; rows beyond it lie in a map. So a program of many rows is read by
// index without a node per row, and the memory still grows with the rows
// written, never with the highest row. A reference read, and the
// characters of a short text held in it, last until the next write to any
// row: a write may move the block.
class TTextColumn {
public:
    // row >= 0; empty for a row never written.
    const TSharedText& Get(int32_t row) const
    {
        const auto index = static_cast<std::size_t>(row);
        return index < block_.size() ? block_[index] : FromMap(row);
    }
    // Gives back the text the cell held before, empty for none.
    TSharedText Set(int32_t row, TSharedText&& text);
    // Rows from 0 to rows - 1 will be written.
    void Reserve(int32_t rows);
    // f(row) for each row that holds a text, in no particular order.
    template <typename F>
    void ForEachStored(F f) const
    {
        for (std::size_t index = 0; index < block_.size(); ++index)
            if (!block_[index].empty())
                f(static_cast<int32_t>(index));
        for (const auto& entry : map_)
            f(entry.first);
    }

private:
    const TSharedText& FromMap(int32_t row) const;
    bool BlockReaches(int32_t row) const;
    bool MapDoublesWith(int32_t row) const;
    void GrowBlockTo(int32_t row);
    void GrowOverMap();

    std::vector<TSharedText> block_;
    std::size_t blockFilled_ = 0;
    std::unordered_map<int32_t, TSharedText> map_;
};
