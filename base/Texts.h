#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A German text written as a readable UTF-8 literal and held in
// Windows-1252, the code page of cell texts and messages. The conversion
// runs once, when the program is compiled. It takes ASCII and the Latin-1
// letters and signs (umlauts, ß), which Windows-1252 holds at their own
// code; any other character stops the build.
template <std::size_t N>
class TCp1252Text {
public:
    consteval TCp1252Text(const char (&utf8)[N])
    {
        for (std::size_t pos = 0; pos + 1 < N; ++pos) {
            const auto byte = static_cast<unsigned char>(utf8[pos]);
            if (byte < 0x80) {
                bytes_[size_++] = static_cast<char>(byte);
                continue;
            }
            // Two-byte sequences C2 xx and C3 xx are U+0080 to U+00FF, which
            // Windows-1252 holds at the same value from U+00A0 on.
            const auto next = static_cast<unsigned char>(utf8[pos + 1]);
            if ((byte != 0xC2 && byte != 0xC3) || (next & 0xC0) != 0x80)
                throw "not a Latin-1 character in UTF-8";
            const unsigned value = ((byte & 0x1Fu) << 6) | (next & 0x3Fu);
            if (value < 0xA0)
                throw "a C1 control character";
            bytes_[size_++] = static_cast<char>(value);
            ++pos;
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

} // namespace Texts
