#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// toml++ 3.3.0 is not safe on every text: it recurses once per level of a
// dotted name or nesting (200000 levels overflow the stack), reaches
// __builtin_unreachable when it asks whether a character beyond ASCII is a
// blank (outside a string, in a number or date it reads ahead, after a
// backslash in a multi-line string), and assumes what a valid file would
// hold in some places: a key after the "[" of a table header, a value after
// "[" or "," in an array, a digit after the T of a date and time. Each such
// assumption is an assertion in a debug build and undefined behaviour in a
// release build. GuardToml lexes the text as toml++ does and refuses those
// places before toml++ sees them, or rewrites them where the file is valid.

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
