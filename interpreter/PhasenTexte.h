#pragma once

#include <string_view>

// The German texts of the phases of a step. Unlike the core's other texts
// they stay in UTF-8: their arrows ("→") are no Windows-1252 characters,
// and both the processor view and kelvaro-run show UTF-8. Cell texts and
// error messages (Windows-1252) are converted as they are filled in.
// "%s" marks where a value goes, filled in order.
namespace PhasenTexte {

inline constexpr std::string_view kBefehlHolen{"Befehl holen"};
inline constexpr std::string_view kBefehlEntschluesseln{"Befehl entschlüsseln"};
inline constexpr std::string_view kOperandHolen{"Operand holen"};
inline constexpr std::string_view kWertHolen{"Wert holen"};
inline constexpr std::string_view kAusfuehren{"Ausführen"};
inline constexpr std::string_view kAcPruefen{"AC prüfen"};
inline constexpr std::string_view kSchreiben{"Schreiben"};
inline constexpr std::string_view kBzSetzen{"BZ setzen"};

// Where a value goes.
inline constexpr std::string_view kBefehlsregister{"Befehlsregister"};
inline constexpr std::string_view kSteuerwerk{"Steuerwerk"};
inline constexpr std::string_view kRechenwerk{"Rechenwerk"};
inline constexpr std::string_view kAc{"AC"};
inline constexpr std::string_view kBz{"BZ"};
inline constexpr std::string_view kZelle{"HS %s"};

// A text on the data bus, quoted.
inline constexpr std::string_view kZitat{"„%s“"};

inline constexpr std::string_view kSatzBefehlHolen{
    "Befehl holen: BZ %s → Adressbus; HS %s → Datenbus: %s → Befehlsregister"};
inline constexpr std::string_view kSatzBefehlErkannt{"Befehl entschlüsseln: Steuerwerk erkennt %s"};
inline constexpr std::string_view kSatzKeinBefehl{"Befehl entschlüsseln: %s ist kein Befehl, der Ablauf endet"};
inline constexpr std::string_view kSatzOperandAdresse{"Operand holen: BZ + 1 = %s → Adressbus"};
inline constexpr std::string_view kSatzWertAdresse{"Wert holen: %s → Adressbus"};
// Follows the address: the cell's content on the data bus.
inline constexpr std::string_view kSatzDatenbus{"; HS %s → Datenbus: %s"};
inline constexpr std::string_view kSatzRechnung{"Ausführen: Rechenwerk %s %s %s"};
inline constexpr std::string_view kSatzUebernahme{"Ausführen: Rechenwerk %s"};
// Follows the computation: its result.
inline constexpr std::string_view kSatzErgebnis{" = %s → AC"};
inline constexpr std::string_view kSatzNachAc{" → AC"};
inline constexpr std::string_view kSatzSprung{"AC prüfen: AC %s ist nicht größer als 0, es wird gesprungen"};
inline constexpr std::string_view kSatzKeinSprung{"AC prüfen: AC %s ist größer als 0, es geht weiter"};
inline constexpr std::string_view kSatzSchreibenAc{"Schreiben: %s → Adressbus; AC → Datenbus: %s"};
inline constexpr std::string_view kSatzSchreibenText{"Schreiben: %s → Adressbus; Steuerwerk → Datenbus: %s"};
// Follows the write: the cell it went to.
inline constexpr std::string_view kSatzInZelle{" → HS %s"};
inline constexpr std::string_view kSatzBzWeiter{"BZ setzen: %s + 2 = %s → BZ"};
inline constexpr std::string_view kSatzBzSprung{"BZ setzen: Sprungziel %s → BZ"};
// Follows the sentence of the phase that failed: the error's message.
inline constexpr std::string_view kSatzFehler{" – %s"};

// The caption line of kelvaro-run --phasen.
inline constexpr std::string_view kSpalteSchritt{"Schritt"};
inline constexpr std::string_view kSpaltePhase{"Phase"};
inline constexpr std::string_view kSpalteVorgang{"Vorgang"};

} // namespace PhasenTexte
