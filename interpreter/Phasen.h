#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TPrgTable;

// What happens inside one step, in the order it happens.
enum class TPhasenArt {
    BefehlHolen,
    BefehlEntschluesseln,
    OperandHolen,
    WertHolen,
    Ausfuehren,
    AcPruefen,
    Schreiben,
    BzSetzen,
};

// The phase's name as it is shown, in UTF-8.
std::string_view PhasenName(TPhasenArt art);

// One phase: what moved and the machine after it. Texts are UTF-8.
struct TPhase {
    TPhasenArt Art;
    std::optional<int32_t> Adressbus; // the address on the address bus, if any
    std::string Datenbus;             // the text (quoted) or value on the data bus
    std::string Ziel;                 // the register or cell the value went to
    std::string Satz;                 // the phase told in one German sentence
    int32_t AC = 0;                   // AC and BZ after the phase
    int32_t BZ = 0;
    std::optional<int32_t> GeschriebeneZelle; // the address a Schreiben phase writes
    std::string GeschriebenerText;            // and its text, in Windows-1252
};

// Appends the phases of the step that the run takes next, from AC and BZ,
// on the table as it stands. The reads come in the order of the run's
// step, so a read that fails raises the error the run's step raises
// (uncaught, as everywhere in the core); the phase that failed then stands
// last, its sentence told up to the failure, for PhaseFehlgeschlagen. The
// table is only read: a Schreiben phase tells the write that the run's
// step does. The run reads the command at the new BZ at the end of its
// step, so a BZ that names no cell fails the BZ setzen phase. A step whose
// command is no command ends after Befehl entschlüsseln.
void SchrittPhasen(const TPrgTable& table, int32_t ac, int32_t bz, std::vector<TPhase>& phases);

// The failed phase's sentence names the error (message in Windows-1252).
void PhaseFehlgeschlagen(TPhase& phase, std::string_view message);
