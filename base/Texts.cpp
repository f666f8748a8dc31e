#include "Texts.h"

std::string Filled(std::string_view pattern, std::string_view value)
{
    std::string text(pattern);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}
