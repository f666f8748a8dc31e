#pragma once

#include <array>
#include <cstddef>

// The info window's help text, label by label, in UTF-8: the window and the
// browser page show the same text.
namespace InfoTexts {

// A label's text; a run of blanks that it holds before its rest wraps with
// the label as the text does.
struct TLabelText {
    const char* Text;
    int Blanks = 0;
    const char* Rest = "";
};

inline constexpr std::size_t kLabels = 18;

// With the version that the build sets for both programs.
inline constexpr const char* kMakerNote = "Kelvaro " KELVARO_VERSION " – ein Lernprogramm für den Informatikunterricht";
inline constexpr const char* kMakerWebAddress = "www.kelvaro.de";

// Label1 to Label18 in their order.
inline constexpr std::array<TLabelText, kLabels> kLabelTexts{{
    {"Dieser einfache Kelvaro bezieht sich auf keinen speziellen Prozessor. Er soll es "
     "Schülern lediglich ermöglichen, möglichst problemlos einen Einblick in "
     "grundlegende Operationen von Prozessoren zu bekommen."},
    {"Folgende Befehle stehen zur Verfügung: "},
    {"ADD 0 : Addition des in der nachfolgenden Speicherzelle stehenden Wertes zum Akkumlator"},
    {"ADD 1 : Addition des Wertes zum Akkumlator, der unter der Adresse zu finden ist, die in der", 17,
     "nachfolgenden Speicherzelle steht."},
    {"SUB 0; SUB 1; MUL 0; MUL 1; DIV 0; DIV 1 entsprechend."},
    {"MOV 0: Der Inhalt der nachfolgenden Speicherzelle wird in den Akkumulator geladen."},
    {"MOV 1: Der Inhalt wird in den Akkumulator geladen, der unter der Adresse zu finden ist, "
     "die in der",
     15, "nachfolgenden Speicherzelle steht."},
    {"STO: Der Inhalt des Akkumulators wird in die Speicherzelle geschrieben, deren Adresse in der", 12,
     "nachfolgenden Speicherzelle angegeben ist."},
    {"SET 0: In die Speicherzelle, deren Adresse in der nachfolgenden Speicherzelle angegeben ist,", 15,
     "wird der Wert 0 geschrieben."},
    {"SET 1: In die Speicherzelle, deren Adresse in der nachfolgenden Speicherzelle angegeben ist,", 15,
     "wird der Wert 1 geschrieben."},
    {"JMP: Sprung an die Adresse, die in der nachfolgenden Speicherzelle angegeben ist."},
    {"CJP: Sprung an die Adresse, die in der nachfolgenden Speicherzelle angegeben ist., falls der", 12,
     "Wert im Akkumulator kleiner oder gleich null ist."},
    {"Das Programm beginnt immer in Zeile 900. Bei geraden Zeilennummern wird ein Befehl erwartet, "
     "bei ungeraden die zugehörigen Werte/Adressen. Variablen können beliebig platziert "
     "werden. Beim Syntax-Check werden diese deshalb nicht erkannt."},
    {"Die Abarbeitung des Programms wird schrittweise protokolliert. Dabei kann die "
     "Wertentwicklung der Variablen verfolgt werden, wenn die entsprechende Speicherzelle "
     "aufgelistet wird."},
    {"Um Abstürze durch Endlos-Schleifen zu vermeiden, kann der Schrittbegrenzer "
     "eingeschaltet werden."},
    {kMakerNote},
    {"Das Programm endet, wenn der Wert des Befehlszählers höher ist als die letzte "
     "Programmzeile."},
    {kMakerWebAddress},
}};

} // namespace InfoTexts
