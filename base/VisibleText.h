#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Texts that kelvaro-run prints and the window's protocol copy show every
// control character as "\x1B": a tab or line break in a pupil's cell then
// adds no field and no line, and an escape sequence cannot rewrite what the
// teacher's terminal shows. The controls are C0 (below 0x20), DEL and C1
// (0x80 to 0x9F, for which the five bytes that Windows-1252 leaves undefined
// stand). Cp1252ToVisibleUtf8 (Cp1252.h) applies the rule to cell texts.
namespace VisibleText {

constexpr bool IsControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// "\x", then the control's code in two upper-case hex digits.
inline constexpr std::size_t kControlFormSize = 4;
constexpr std::array<char, kControlFormSize> ControlForm(char32_t control)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    return {'\\', 'x', kHex[(control >> 4) & 0xF], kHex[control & 0xF]};
}

} // namespace VisibleText

// Bytes that ought to be UTF-8 but come from outside (file names,
// arguments) as UTF-8: each malformed sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// ValidUtf8 with every control character shown as "\x1B".
std::string VisibleUtf8(std::string_view bytes);
