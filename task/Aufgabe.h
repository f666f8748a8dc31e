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
    TOrt ort = TOrt::Zelle;
    int32_t adresse = 0;          // the cell's HS address, for TOrt::Zelle
    std::optional<int32_t> zahl;  // a number: the cell's text must convert to it
    std::string text;             // otherwise the exact cell text

    std::string OrtText() const;      // "952", "AC", "Schritte"
    std::string ErwartetText() const; // the expected value as text
};

struct TZellwert {
    int32_t adresse;
    std::string text;
};

struct TFall {
    std::vector<TZellwert> vorher;     // cells set before the run, in file order
    std::vector<TErwartung> nachher;   // checked in file order after the run
    bool fehler = false;               // the run must end in an error
    std::string fehlertext;            // and its message begin with this, when not empty
};

struct TAufgabe {
    std::string titel;
    std::string text;
    int32_t schritte = 1000;            // the step limit of every case
    std::optional<std::string> vorlage; // path of the starting program, resolved
    std::vector<TFall> faelle;
};

inline constexpr int32_t kMinSchritte = 1;
inline constexpr int32_t kMaxSchritte = 16000;

// Parses a task; a fault raises KelvaroError naming the file, the line and
// what is wrong. The vorlage is taken relative to folder.
TAufgabe AufgabeAusText(std::string_view toml, const std::string& name, const std::string& folder = ".");

// Reads and parses the task file at path (UTF-8).
TAufgabe AufgabeLesen(const std::string& path);
