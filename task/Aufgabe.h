#pragma once

#include "interpreter/Befehle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A task file (*.aufgabe, TOML): what a program must do, as cases that each
// set cells, run the program and name what must hold afterwards. Texts are
// Windows-1252 like the cells they are compared with.

// One place a case looks at after the run, and what it must hold there.
struct TErwartung {
    enum class TOrt { Zelle, AC, Schritte };
    TOrt Ort = TOrt::Zelle;
    int32_t Adresse = 0;          // the cell's HS address, for TOrt::Zelle
    std::optional<int32_t> Zahl;  // a number: the cell's text must convert to it
    std::string Text;             // otherwise the exact cell text

    std::string OrtText() const;      // "952", "AC", "Schritte"
    std::string ErwartetText() const; // the expected value as text
};

struct TZellwert {
    int32_t Adresse;
    std::string Text;
};

struct TFall {
    std::vector<TZellwert> Vorher;     // cells set before the run, in file order
    std::vector<TErwartung> Nachher;   // checked in file order after the run
    bool Fehler = false;               // the run must end in an error
    std::string fehlertext;            // and its message begin with this, when not empty
};

// A cell that a random case sets to a whole number from Von to Bis.
struct TZufallsbereich {
    int32_t Adresse;
    int32_t Von;
    int32_t Bis;
};

// Random cases: their inputs drawn, their expectations what the model
// solution's run gives on the same inputs.
struct TZufall {
    int32_t Anzahl = 0;
    std::vector<TZufallsbereich> Vorher; // in file order
    std::vector<TErwartung> Vergleich;   // places only: Ort and Adresse
};

struct TAufgabe {
    std::string Titel;
    std::string Text;
    int32_t Schritte = 1000;            // the step limit of every case
    int32_t Vorhersage = 0;             // the first steps of the starting program to predict; 0: none
    std::optional<std::string> Vorlage; // path of the starting program, resolved
    std::optional<std::string> Loesung; // path of the model solution, resolved
    // Commands a run must not execute; or, with Erlaubt, the only ones it may.
    std::vector<TBefehl> Befehlsliste;
    bool Erlaubt = false;
    std::optional<TZufall> Zufall;
    std::vector<TFall> Faelle; // the fixed cases, then the random ones once drawn

    // Whether a run is watched for the commands it executes at all, and
    // whether it may execute this one.
    bool HatBefehlsregel() const { return Erlaubt || !Befehlsliste.empty(); }
    bool Zulaessig(TBefehl befehl) const;
};

inline constexpr int32_t kMaxZufallsfaelle = 1000;

inline constexpr int32_t kMaxVorhersage = 1000;

inline constexpr int32_t kMinSchritte = 1;
inline constexpr int32_t kMaxSchritte = 16000;

// Parses a task; a fault raises KelvaroError naming the file, the line and
// what is wrong. The Vorlage is taken relative to folder.
TAufgabe AufgabeAusText(std::string_view toml, const std::string& name, const std::string& folder = ".");

// Reads and parses the task file at path (UTF-8). A task with [zufall]
// gets its random cases after the fixed ones, drawn from saat or, without
// it, from the file's bytes, so every check of the same file draws the
// same; the model solution is loaded, must pass the fixed cases and gives
// each random case its expectations. A fault raises KelvaroError.
TAufgabe AufgabeLesen(const std::string& path, std::optional<uint64_t> saat = std::nullopt);
