#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TAblauf;
class TPrgTable;

// What the pupil says the next step gives: BZ and AC after it, and for a
// step that writes a cell, that cell's address and the number written.
struct TVorhersage {
    int32_t BZ = 0;
    int32_t AC = 0;
    std::optional<int32_t> Zelle;
    std::optional<int32_t> Wert;
};

// What a step gave, in the terms of a guess.
struct TSchrittAusgang {
    int32_t BZ = 0;
    int32_t AC = 0;
    std::optional<int32_t> Zelle; // the address written, if the step wrote one
    std::optional<int32_t> Wert;  // the number it wrote there
};

// Whether the step the run takes next writes a cell ("STO", "SET 0",
// "SET 1"), so that the guess names one too.
bool WritesZelle(const TAblauf& ablauf);
// What the run's last step gave, read after it.
TSchrittAusgang ReadAusgang(const TAblauf& ablauf, const TPrgTable& table);

// One thing guessed: "BZ", "AC", "Zelle" or "Wert", what the step gave and
// what the pupil said (nothing when the guess left it out).
struct TVorhersagePunkt {
    std::string_view Name;
    int32_t Ist = 0;
    std::optional<int32_t> Gesagt;

    bool IsRichtig() const { return Gesagt == Ist; }
};

// The guess of one step held against what the step gave.
struct TVorhersageErgebnis {
    int32_t Schritt = 0; // the step's number in its run, from 1
    std::vector<TVorhersagePunkt> Punkte;
    bool Gezaehlt = false; // false: this step was scored before

    bool IsRichtig() const;
};

TVorhersageErgebnis CompareVorhersage(int32_t schritt, const TVorhersage& vorhersage, const TSchrittAusgang& ausgang);
// "BZ richtig" or "AC falsch: 11 statt 10".
std::string PunktText(const TVorhersagePunkt& punkt);
// "BZ richtig, AC falsch: 11 statt 10".
std::string ErgebnisText(const TVorhersageErgebnis& ergebnis);

// The prediction mode: whether it is on, up to which step it asks, and the
// verdict of every step guessed, by the step's number. A step guessed again
// after stepping back or in a new run of the same program counts once;
// a program that takes the table's place, or the mode switched on anew,
// starts a new score. Nothing of it is stored.
class TVorhersageModus {
public:
    bool IsOn() const { return on_; }
    // bis: the last step asked for, 0 for every step.
    void SwitchOn(int32_t bis = 0);
    void SwitchOff();
    // The steps guessed so far are other steps now.
    void Forget();

    bool IsAsking(int32_t schritt) const { return on_ && (bis_ == 0 || schritt <= bis_); }
    int32_t Bis() const { return bis_; }
    // Scores the guess of step `schritt` unless that step was scored before.
    const TVorhersageErgebnis& Check(int32_t schritt, const TVorhersage& vorhersage, const TSchrittAusgang& ausgang);
    // The last guess checked; nothing before the first and after Forget.
    const std::optional<TVorhersageErgebnis>& Letztes() const { return letztes_; }

    // Counted and right among the steps up to `bis` (0: all).
    int32_t Gezaehlte(int32_t bis = 0) const;
    int32_t Richtige(int32_t bis = 0) const;
    // "7 von 9 richtig"
    std::string Punktestand(int32_t bis = 0) const;

private:
    using TRichtig = std::map<int32_t, bool>; // whether right, by step number

    TRichtig::const_iterator End(int32_t bis) const;

    bool on_ = false;
    int32_t bis_ = 0;
    TRichtig richtig_;
    std::optional<TVorhersageErgebnis> letztes_;
};
