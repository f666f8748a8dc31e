#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// toml++ 3.3.0 is not safe on every text: it recurses once per level of a
// dotted name or nesting (200000 levels overflow the stack), reaches
// __builtin_unreachable on a non-ASCII character outside a string or after
// a line-ending backslash, and assumes a bare key or quote after the "[" of
// a table header. GuardToml lexes strings and comments as toml++ does and
// refuses or rewrites those places before toml++ sees them.

struct TTomlFault {
    std::size_t line = 0;
    std::string message; // Windows-1252
};

struct TGuardedToml {
    std::string text;                // what toml++ may parse; the same lines
    std::optional<TTomlFault> fault; // the first place toml++ must not see
};

// Names, keys and tables nest at most this deep in a task file.
inline constexpr std::size_t kMaxEbenen = 16;

TGuardedToml GuardToml(std::string_view toml);
