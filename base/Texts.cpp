/*
 * Fills message patterns in one pass from left to right; the single-value form goes through the
 * list form.
 */
#include "Texts.h"

std::string Filled(std::string_view pattern, std::string_view value)
{
    return Filled(pattern, {value});
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    constexpr std::string_view kPlaceholder = "%s";
    std::string text;
    std::size_t from = 0;
    for (std::string_view value : values) {
        const std::size_t at = pattern.find(kPlaceholder, from);
        // Surplus values are dropped; with too few, the closing append keeps the leftover "%s".
        if (at == std::string_view::npos)
            break;
        text.append(pattern, from, at - from).append(value);
        from = at + kPlaceholder.size();
    }
    return text.append(pattern.substr(from));
}
