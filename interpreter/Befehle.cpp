#include "Befehle.h"

#include "base/Conversion.h"

namespace {

struct TListe {
    std::string text;
    // Position from 1 (0 for no occurrence) -> the command starting there.
    std::array<TBefehl, BefehlsListeLaenge() + 1> atPosition{};
};

TListe MakeListe()
{
    TListe liste;
    liste.atPosition.fill(TBefehl::bfUnbekannt);
    for (const TBefehlInfo& info : kBefehle) {
        liste.atPosition[liste.text.size() + 1] = info.befehl;
        liste.text += info.text;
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
    return Liste().text;
}

std::size_t PositionInBefehlsListe(const std::string& upperText)
{
    if (upperText.empty())
        return 0;
    std::size_t found = Liste().text.find(upperText);
    return found == std::string::npos ? 0 : found + 1;
}

TBefehl BefehlErkennen(const std::string& text)
{
    std::size_t position = PositionInBefehlsListe(UpperCase(text));
    return Liste().atPosition[position];
}

const TBefehlInfo& BefehlInfo(TBefehl befehl)
{
    return kBefehle[static_cast<std::size_t>(befehl) - 1];
}
