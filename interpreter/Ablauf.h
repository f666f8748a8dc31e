#pragma once

#include "AblaufProtokoll.h"

#include <array>
#include <cstdint>

class TPrgTable;

struct TSpeicherSlot {
    bool Aufgelistet = false;
    int32_t Adresse = 901;
};

struct TAblaufSettings {
    bool Begrenzer = false;
    int32_t Grenze = 100;
    std::array<TSpeicherSlot, kSpeicherSlots> Speicher{};

    // The step limit in force: Grenze with the limiter on, else 16000.
    int32_t MaxSchritte() const { return Begrenzer ? Grenze : 16000; }
};

// How a run that raised no error ended.
enum class TAblaufEnde { LeererBefehl, UnbekannterBefehl, Tabellenende, Begrenzer };

// Runs the program from address 900, appending one protocol row per step.
// Errors propagate; rows appended and cells written before them stay.
TAblaufEnde AblaufStarten(TPrgTable& table, const TAblaufSettings& settings, TAblaufProtokoll& protokoll);
