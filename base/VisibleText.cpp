/*
 * Decodes bytes one UTF-8 sequence at a time and rebuilds them well-formed; both public functions
 * share this loop and differ only in whether controls are spelled out.
 */
#include "VisibleText.h"

#include "Cp1252Table.h"

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

std::string Repaired(std::string_view bytes, bool showControls)
{
    std::string out;
    // Only a starting size: one stray byte grows to three, a tab to four.
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        // NextCodePoint advances pos, so start is kept to copy the original bytes.
        const std::size_t start = pos;
        const char32_t cp = Cp1252Table::NextCodePoint(bytes, pos);
        if (cp == Cp1252Table::kMalformed) {
            out += kReplacementCharacter;
        } else if (showControls && VisibleText::IsControl(cp)) {
            const auto form = VisibleText::ControlForm(cp);
            out.append(form.data(), form.size());
        } else {
            out.append(bytes.substr(start, pos - start));
        }
    }
    return out;
}

} // namespace

std::string ValidUtf8(std::string_view bytes)
{
    return Repaired(bytes, false);
}

std::string VisibleUtf8(std::string_view bytes)
{
    return Repaired(bytes, true);
}
