#pragma once

#include <cstdint>

// Row r of the program table is the memory cell with HS address r + 899.
// Computed on machine words, so far addresses wrap around like the run's.
inline int32_t RowOfAddress(int32_t address)
{
    return static_cast<int32_t>(static_cast<uint32_t>(address) - 899u);
}

inline int32_t AddressOfRow(int32_t row)
{
    return static_cast<int32_t>(static_cast<uint32_t>(row) + 899u);
}
