#pragma once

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

struct TAufgabe {
    std::string Titel;
    std::string Text;
    int32_t Schritte = 1000;            // the step limit of every case
    std::optional<std::string> Vorlage; // path of the starting program, resolved
    std::vector<TFall> Faelle;
};

inline constexpr int32_t kMinSchritte = 1;
inline constexpr int32_t kMaxSchritte = 16000;

// Parses a task; a fault raises KelvaroError naming the file, the line and
// what is wrong. The Vorlage is taken relative to folder.
TAufgabe AufgabeAusText(std::string_view toml, const std::string& name, const std::string& folder = ".");

// Reads and parses the task file at path (UTF-8).
TAufgabe AufgabeLesen(const std::string& path);
