#pragma once

#include "base/KelvaroError.h"

#include <cstdlib>
#include <optional>
#include <string>

// The message of the program's own error that the action raised, if any;
// any other exception is a finding and goes on to the fuzzer.
template <typename Action>
std::optional<std::string> ErrorOf(Action action)
{
    try {
        action();
    } catch (const KelvaroError& error) {
        return error.Message();
    }
    return std::nullopt;
}

// A property every input must keep; a breach is a finding.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}
