#pragma once

#include "base/Texts.h"

// The German texts of the prediction mode, in Windows-1252 as the core's.
namespace VorhersageTexte {

inline constexpr TCp1252Text kRichtig{"%s richtig"};
inline constexpr TCp1252Text kFalsch{"%s falsch: %s statt %s"};
// A place the guess left out.
inline constexpr TCp1252Text kFehlt{"%s falsch: %s"};
inline constexpr TCp1252Text kTrenner{", "};
inline constexpr TCp1252Text kPunktestand{"%s von %s richtig"};

} // namespace VorhersageTexte
