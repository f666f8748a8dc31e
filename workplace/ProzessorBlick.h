#pragma once

#include "interpreter/Phasen.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TArbeitsplatz;
struct TAblaufSettings;

// The parts of the machine that the processor view draws.
enum class TBauteil : uint8_t {
    Steuerwerk,
    Bz,
    Befehlsregister,
    Rechenwerk,
    Operand,
    Ac,
    Adressbus,
    Datenbus,
    Speicher, // the cell on the address bus
};
inline constexpr std::size_t kBauteilCount = 9;
using TBauteile = std::bitset<kBauteilCount>;

// The parts a phase lights: where its value comes from, what it moves over
// and where it goes.
TBauteile LitBauteile(const TPhase& phase);
inline bool IsLit(const TBauteile& bauteile, TBauteil bauteil)
{
    return bauteile.test(static_cast<std::size_t>(bauteil));
}

// A memory cell as the view shows it; texts are UTF-8.
struct TSpeicherZelle {
    int32_t Adresse = 0;
    std::string Inhalt;
    bool AmBus = false; // the cell the shown phase reads or writes
};

// The machine as the shown phase leaves it; texts are UTF-8.
struct TProzessorStand {
    int32_t BZ = 0;
    int32_t AC = 0;
    std::string Befehlsregister; // the fetched text, quoted, once fetched
    std::string Operand;         // the value the arithmetic unit holds, once fetched
    std::vector<TSpeicherZelle> Zellen;
};

// The processor view's state: which phase of which step it shows. It plays
// the workplace's run phase by phase; the step itself is the workplace's,
// taken when its last phase is played, so the table's marks and the
// protocol move on only then. Whatever else changes the run, the table or
// the machine leaves the view before the next step, its phases unread.
class TProzessorBlick {
public:
    // The cells shown on either side of the one in the middle.
    static constexpr int32_t kNachbarn = 2;

    explicit TProzessorBlick(TArbeitsplatz& platz) : platz_(platz) {}

    // The phases of the step shown, empty before one; the index of the
    // phase shown, -1 before its first.
    const std::vector<TPhase>& Phasen() const;
    int Gezeigt() const;
    // The shown phase, or none.
    const TPhase* Phase() const;
    // The number of the protocol row that the shown step makes.
    int32_t Schritt() const { return schritt_; }
    TProzessorStand Stand() const;

    // Whether the next phase to play belongs to a step whose phases are not
    // read yet: LoadPhasen first, and FailPhase when that failed.
    bool NeedsPhasen() const;
    // Reads the phases of the step the run takes next. A read that fails
    // raises the error the step will raise, the phase that failed last.
    void LoadPhasen();
    void FailPhase(std::string_view message);

    // "Nächste Phase": the next phase, its step taken after its last one.
    void NextPhase(const TAblaufSettings& settings);
    // "Einzelschritt": the rest of the step at once, its last phase shown.
    void RestOfStep(const TAblaufSettings& settings);
    // One phase of the demonstration; whether it plays on. Its step ends
    // with the workplace's step of the demonstration.
    bool NextVorfuehrungPhase();

private:
    // What the phases were read from; when it changes they are out of date.
    struct TKey {
        int State;
        int32_t Schritte;
        int32_t AC;
        int32_t BZ;
        uint64_t Writes;
        bool operator==(const TKey&) const = default;
    };
    class TKeyAfterStep;

    TKey CurrentKey() const;
    bool IsCurrent() const { return !phasen_.empty() && key_ == CurrentKey(); }
    bool IsStepDone() const { return gezeigt_ + 1 == static_cast<int>(phasen_.size()); }
    std::vector<TSpeicherZelle> Zellen() const;
    int32_t MittlereAdresse() const;

    TArbeitsplatz& platz_;
    std::vector<TPhase> phasen_;
    int gezeigt_ = -1;
    int32_t schritt_ = 0;
    TKey key_{};
};
