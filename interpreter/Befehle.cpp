#include "Befehle.h"

namespace {

struct TListe {
    std::string Text;
    // Position from 1 (0 for no occurrence) -> the command starting there.
    std::array<TBefehl, BefehlsListeLength() + 1> AtPosition{};
};

TListe MakeListe()
{
    TListe liste;
    liste.AtPosition.fill(TBefehl::bfUnbekannt);
    for (const TBefehlInfo& info : kBefehle) {
        liste.AtPosition[liste.Text.size() + 1] = info.Befehl;
        liste.Text += info.Text;
    }
    return liste;
}

const TListe& Liste()
{
    static const TListe liste = MakeListe();
    return liste;
}

} // namespace

const std::string& BefehlsListe()
{
    return Liste().Text;
}

std::size_t PositionInBefehlsListe(std::string_view upperText)
{
    if (upperText.empty())
        return 0;
    std::size_t found = std::string_view(Liste().Text).find(upperText);
    return found == std::string_view::npos ? 0 : found + 1;
}

TBefehl BefehlErkennen(std::string_view text)
{
    // A text longer than the list cannot occur in it; a shorter one is
    // upper-cased on the stack, with no allocation.
    if (text.size() > BefehlsListeLength())
        return TBefehl::bfUnbekannt;
    std::array<char, BefehlsListeLength()> upper;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return Liste().AtPosition[PositionInBefehlsListe(std::string_view(upper.data(), text.size()))];
}
