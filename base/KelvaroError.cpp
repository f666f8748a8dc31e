#include "KelvaroError.h"

#include "Texts.h"

#include <new>

namespace {

// Written as UTF-8 and held as Windows-1252, as every text of the core.
constexpr TCp1252Text kEllipsis{"…"};

} // namespace

// The quote runs from the first apostrophe to the last: the quoted cell
// text may hold apostrophes itself, the rest of a message holds none.
std::string WithQuoteCut(const std::string& message)
{
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open == std::string::npos || close == open || close - open - 1 <= kQuoteShown)
        return message;
    std::string cut = message.substr(0, open + 1 + kQuoteShown);
    cut += kEllipsis.View();
    cut.append(message, close);
    return cut;
}

std::string FailureMessage(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const KelvaroError*>(&error))
        return own->Message();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return Texts::kOutOfMemory;
    return error.what();
}

std::string ErrorBoxText(const std::string& message)
{
    std::string shown = WithQuoteCut(message);
    if (shown.empty() || static_cast<unsigned char>(shown.back()) <= '.')
        return shown;
    return shown + '.';
}
