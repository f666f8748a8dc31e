#pragma once

#include "base/KelvaroError.h"
#include "base/Texts.h"

#include <cstdint>
#include <limits>

// The arithmetic of the machine, shared by the run and its phases so that
// both compute and fail alike. Inline: the run calls it every step.
namespace Rechenwerk {

// Machine words wrap around modulo 2^32.
inline int32_t Wrap(uint32_t bits) { return static_cast<int32_t>(bits); }
inline int32_t Plus(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t Minus(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t Times(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

inline int32_t Divide(int32_t dividend, int32_t divisor)
{
    if (divisor == 0)
        throw KelvaroError(Texts::kDivisionByZero);
    if (dividend == std::numeric_limits<int32_t>::min() && divisor == -1)
        throw KelvaroError(Texts::kIntegerOverflow);
    return dividend / divisor;
}

} // namespace Rechenwerk
