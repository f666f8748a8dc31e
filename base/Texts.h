#pragma once

#include "Cp1252Table.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// A German text written as a readable UTF-8 literal and held in
// Windows-1252, the code page of cell texts and messages. The conversion
// runs once, when the program is compiled. It takes every character that
// Windows-1252 holds (umlauts, ß, „…“, –, €, ...); any other character, a
// C1 control or a malformed sequence stops the build.
template <std::size_t N>
class TCp1252Text {
public:
    consteval TCp1252Text(const char (&utf8)[N])
    {
        const std::string_view text(utf8, N - 1);
        for (std::size_t pos = 0; pos < text.size();) {
            const char32_t cp = Cp1252Table::NextCodePoint(text, pos);
            if (cp == Cp1252Table::kMalformed)
                throw "not UTF-8";
            // The five bytes Windows-1252 leaves undefined stand for C1
            // controls, which no text of ours holds.
            if (cp >= 0x80 && cp <= 0x9F)
                throw "a C1 control character";
            const std::optional<unsigned char> byte = Cp1252Table::ByteOf(cp);
            if (!byte)
                throw "a character that Windows-1252 does not hold";
            bytes_[size_++] = static_cast<char>(*byte);
        }
    }

    constexpr std::string_view View() const { return {bytes_.data(), size_}; }
    operator std::string() const { return std::string(View()); }

private:
    std::array<char, N> bytes_{};
    std::size_t size_ = 0;
};

// The pattern with its one "%s" replaced by the value.
std::string Filled(std::string_view pattern, std::string_view value);
// The pattern with its "%s" replaced by the values, in order; a "%s" inside
// a value stays as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);
template <std::size_t N>
std::string Filled(const TCp1252Text<N>& pattern, std::initializer_list<std::string_view> values)
{
    return Filled(pattern.View(), values);
}

// Every German text that the core shows: the table's header row, the
// protocol captions, the notices of the program check and the messages of
// the errors that the operations raise.
namespace Texts {

inline constexpr TCp1252Text kLabelHeader{"HS"};
inline constexpr TCp1252Text kContentHeader{"Inhalt"};

inline constexpr TCp1252Text kSchrittCaption{"Schritt"};
inline constexpr TCp1252Text kBzCaption{"BZ"};
inline constexpr TCp1252Text kAcCaption{"AC"};

inline constexpr TCp1252Text kUnknownCommand{"Unbekannter Befehl in HS %s"};
inline constexpr TCp1252Text kNoUnknownCommands{"keine unbekannten Befehle"};

inline constexpr TCp1252Text kListIndexError{"Listenindex überschreitet das Maximum (%s)"};
inline constexpr TCp1252Text kFixedRowsError{"Die Anzahl fester Zeilen muß kleiner als die Zeilenanzahl sein"};

inline constexpr TCp1252Text kNotAnInteger{"'%s' ist kein gültiger Integerwert"};
inline constexpr TCp1252Text kDivisionByZero{"Division durch Null"};
inline constexpr TCp1252Text kIntegerOverflow{"Integerüberlauf"};

inline constexpr TCp1252Text kFileNotFound{"Datei nicht gefunden"};
inline constexpr TCp1252Text kInvalidFileName{"Ungültiger Dateiname"};
inline constexpr TCp1252Text kTooManyOpenFiles{"Zu viele geöffnete Dateien"};
inline constexpr TCp1252Text kAccessDenied{"Dateizugriff verweigert"};
inline constexpr TCp1252Text kIoError{"E/A-Fehler %s"};
inline constexpr TCp1252Text kCannotCreate{"Datei %s kann nicht erstellt werden"};
inline constexpr TCp1252Text kStreamWriteError{"Stream-Schreibfehler"};

// Shown when an operation ran out of memory.
inline constexpr TCp1252Text kOutOfMemory{"Zu wenig Arbeitsspeicher"};

// The status line of a run.
inline constexpr TCp1252Text kStatusSchritt{"Schritt %s"};
inline constexpr TCp1252Text kStatusBz{" · BZ %s"};
inline constexpr TCp1252Text kStatusAc{" · AC %s"};
inline constexpr TCp1252Text kStatusNaechsterBefehl{" · nächster Befehl: %s"};
inline constexpr TCp1252Text kStatusHaltepunkt{"Haltepunkt bei HS %s · "};
inline constexpr TCp1252Text kEndeNachSchritten{"Ende nach %s Schritten: "};
inline constexpr TCp1252Text kEndeNachEinemSchritt{"Ende nach 1 Schritt: "};
inline constexpr TCp1252Text kEndeLeereBefehlszelle{"leere Befehlszelle bei HS %s"};
inline constexpr TCp1252Text kEndeUnbekannterBefehl{"unbekannter Befehl \"%s\""};
inline constexpr TCp1252Text kEndeBeiHs{" bei HS %s"};
inline constexpr TCp1252Text kEndeHinterLetzterZeile{"BZ %s hinter der letzten Zeile"};
inline constexpr TCp1252Text kEndeBegrenzer{"Begrenzer: %s Schritte"};
inline constexpr TCp1252Text kEndeSchrittgrenze{"%s Schritte erreicht"};
inline constexpr TCp1252Text kEndeAbgebrochen{"schrittweiser Ablauf beendet"};
// The window's status line quotes as German print does and hints at the limiter.
inline constexpr TCp1252Text kFensterUnbekannterBefehl{"unbekannter Befehl „%s“"};
inline constexpr TCp1252Text kFensterBegrenzerEinschalten{" (Begrenzer einschalten?)"};
// After an error the window's status line names the cell whose text failed.
inline constexpr TCp1252Text kFensterFehlerInHs{"Fehler in HS %s: "};
// A demonstration stopped part-way, which F7 plays on.
inline constexpr TCp1252Text kStatusVorfuehrungAngehalten{" · Vorführung angehalten"};
// A pair of rows inserted or deleted ends a stepping run: the status line says so.
inline constexpr TCp1252Text kStatusZeilenEingefuegt{
    "Schrittweiser Ablauf beendet: das Programm wurde geändert (2 Zeilen eingefügt)"};
inline constexpr TCp1252Text kStatusZeilenGeloescht{
    "Schrittweiser Ablauf beendet: das Programm wurde geändert (2 Zeilen gelöscht)"};
// So do moved rows or a run's writes taken back or done again.
inline constexpr TCp1252Text kStatusRueckgaengig{
    "Schrittweiser Ablauf beendet: das Programm wurde geändert (rückgängig gemacht)"};
inline constexpr TCp1252Text kStatusWiederholt{
    "Schrittweiser Ablauf beendet: das Programm wurde geändert (wiederhergestellt)"};

} // namespace Texts
