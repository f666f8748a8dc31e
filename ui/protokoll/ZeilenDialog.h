#pragma once

#include <cstddef>
#include <optional>

class QWidget;

// A protocol of more rows than fit on a few pages is printed only as far
// as the user says: all rows, or the first N. Nothing when cancelled.
inline constexpr std::size_t kZeilenOhneFrage = 150;
std::optional<std::size_t> ZeilenZumDrucken(std::size_t zeilen, QWidget* parent);
