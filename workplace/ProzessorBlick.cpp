/*
 * Plays one step of the run phase by phase and works out from the phases shown so far what the
 * processor drawing displays. LoadPhasen reads the phases of the coming step and keeps a key of
 * the run and the table; the playing methods and the queries for the view compare that key with
 * the present one and treat phases with an outdated key as absent. Moving onto the last phase
 * takes the real step in the workplace, and the key is then taken afresh so that the finished step
 * stays on show.
 */
#include "ProzessorBlick.h"

#include "Arbeitsplatz.h"
#include "base/Cp1252.h"
#include "interpreter/PhasenTexte.h"
#include "model/table/Address.h"

#include <algorithm>
#include <limits>

namespace {

TBauteile Bauteile(std::initializer_list<TBauteil> bauteile)
{
    TBauteile lit;
    for (TBauteil bauteil : bauteile)
        lit.set(static_cast<std::size_t>(bauteil));
    return lit;
}

// A text on the data bus stands quoted; a value stands bare.
bool IsQuoted(std::string_view datenbus)
{
    // Compares with the part of the quoting pattern before its "%s", so the test follows the
    // pattern when its quotation mark changes.
    return datenbus.starts_with(PhasenTexte::kZitat.substr(0, PhasenTexte::kZitat.find("%s")));
}

// Where a fetched operand goes: the arithmetic unit holds it, the control unit uses it.
TBauteil OperandZiel(const TPhase& phase)
{
    return phase.Ziel == PhasenTexte::kRechenwerk ? TBauteil::Operand : TBauteil::Steuerwerk;
}

} // namespace

TBauteile LitBauteile(const TPhase& phase)
{
    using enum TBauteil;
    switch (phase.Art) {
    case TPhasenArt::BefehlHolen: return Bauteile({Bz, Adressbus, Speicher, Datenbus, Befehlsregister});
    case TPhasenArt::BefehlEntschluesseln: return Bauteile({Befehlsregister, Steuerwerk});
    case TPhasenArt::OperandHolen: return Bauteile({Bz, Adressbus, Speicher, Datenbus, OperandZiel(phase)});
    case TPhasenArt::WertHolen: return Bauteile({Operand, Adressbus, Speicher, Datenbus, Rechenwerk});
    case TPhasenArt::Ausfuehren: return Bauteile({Operand, Rechenwerk, Ac});
    case TPhasenArt::AcPruefen: return Bauteile({Ac, Steuerwerk});
    case TPhasenArt::Schreiben:
        // A quoted text was supplied by the command itself, so the control unit lights as its
        // source; a bare value comes out of AC.
        return Bauteile({IsQuoted(phase.Datenbus) ? Steuerwerk : Ac, Adressbus, Datenbus, Speicher});
    case TPhasenArt::BzSetzen: return Bauteile({Steuerwerk, Bz});
    }
    return {};
}

// Takes the key of the machine as a step left it, also when the step failed.
class TProzessorBlick::TKeyAfterStep {
public:
    explicit TKeyAfterStep(TProzessorBlick& blick) : blick_(blick) {}
    TKeyAfterStep(const TKeyAfterStep&) = delete;
    TKeyAfterStep& operator=(const TKeyAfterStep&) = delete;
    // The step changes the values in the key. Without taking it anew IsCurrent would fail and the
    // phases just played would vanish from the view. A destructor does this also while an
    // exception leaves the step.
    ~TKeyAfterStep() { blick_.key_ = blick_.CurrentKey(); }

private:
    TProzessorBlick& blick_;
};

TProzessorBlick::TKey TProzessorBlick::CurrentKey() const
{
    const TAblauf& ablauf = platz_.Ablauf();
    // The order must match the fields of TKey. Writes is included so that an edit of the table
    // outdates the phases even when the run stands still.
    return {static_cast<int>(ablauf.State()), ablauf.Schritte(), ablauf.AC(), ablauf.BZ(), platz_.Table().Writes()};
}

const std::vector<TPhase>& TProzessorBlick::Phasen() const
{
    static const std::vector<TPhase> kKeine;
    return IsCurrent() ? phasen_ : kKeine;
}

int TProzessorBlick::Gezeigt() const
{
    return IsCurrent() ? gezeigt_ : -1;
}

const TPhase* TProzessorBlick::Phase() const
{
    // Gezeigt gives -1 for outdated phases too, so gezeigt_ is used as an index only while it fits
    // phasen_. The pointer holds until LoadPhasen clears the vector.
    return Gezeigt() >= 0 ? &phasen_[static_cast<std::size_t>(gezeigt_)] : nullptr;
}

bool TProzessorBlick::NeedsPhasen() const
{
    return !IsCurrent() || IsStepDone();
}

void TProzessorBlick::LoadPhasen()
{
    phasen_.clear();
    gezeigt_ = -1;
    // The step is not taken yet: after 4 steps of the run, the phases shown belong to step 5.
    schritt_ = platz_.Ablauf().Schritte() + 1;
    // Taken before the read, so that phases gathered before a failing read still count as current
    // and can be shown with their error.
    key_ = CurrentKey();
    SchrittPhasen(platz_.Table(), platz_.Ablauf().AC(), platz_.Ablauf().BZ(), phasen_);
}

void TProzessorBlick::FailPhase(std::string_view message)
{
    if (!phasen_.empty())
        PhaseFehlgeschlagen(phasen_.back(), message);
}

void TProzessorBlick::NextPhase(const TAblaufSettings& settings)
{
    if (!IsCurrent() || IsStepDone())
        return;
    // With 4 phases gezeigt_ runs from -1 to 3; at 3 the step counts as done and the workplace
    // takes it. A further call then returns above until new phases are loaded.
    ++gezeigt_;
    if (IsStepDone()) {
        TKeyAfterStep after(*this);
        platz_.SingleStep(settings);
    }
}

void TProzessorBlick::RestOfStep(const TAblaufSettings& settings)
{
    if (!IsCurrent() || IsStepDone())
        return;
    // Stops one short of the last phase, so that NextPhase moves onto it and takes the step. With
    // 5 phases this sets 3 and NextPhase goes to 4; with a single phase it sets -1, which is still
    // a valid start.
    gezeigt_ = static_cast<int>(phasen_.size()) - 2;
    NextPhase(settings);
}

bool TProzessorBlick::NextVorfuehrungPhase()
{
    if (!platz_.IsVorfuehrungPlaying() || !IsCurrent() || IsStepDone())
        return false;
    ++gezeigt_;
    if (!IsStepDone())
        return true;
    TKeyAfterStep after(*this);
    // The result is computed before `after` is destroyed, so the key is read from the machine as
    // this step left it.
    return platz_.FinishVorfuehrungStep();
}

int32_t TProzessorBlick::MittlereAdresse() const
{
    // The cell on the address bus, else the last one the step used, else the command's.
    for (int i = Gezeigt(); i >= 0; --i)
        if (phasen_[static_cast<std::size_t>(i)].Adressbus)
            return *phasen_[static_cast<std::size_t>(i)].Adressbus;
    return platz_.Ablauf().BZ();
}

std::vector<TSpeicherZelle> TProzessorBlick::Zellen() const
{
    const TPrgTable& table = platz_.Table();
    const TPhase* phase = Phase();
    // Memory goes on past the table's shown rows, up to the largest address.
    const int32_t lastMiddle = RowOfAddress(std::numeric_limits<int32_t>::max()) - kNachbarn;
    // Keeps the whole window within memory: with one fixed row the lowest middle is row 3, which
    // shows rows 1 to 5. The upper bound keeps the last neighbour from passing the row of the
    // largest address.
    const int32_t middle = std::clamp(RowOfAddress(MittlereAdresse()), table.FixedRows() + kNachbarn, lastMiddle);
    std::vector<TSpeicherZelle> zellen;
    for (int32_t row = middle - kNachbarn; row <= middle + kNachbarn; ++row) {
        const int32_t adresse = AddressOfRow(row);
        TSpeicherZelle& zelle = zellen.emplace_back();
        zelle.Adresse = adresse;
        zelle.Inhalt = Cp1252ToUtf8(table.GetCell(kContentColumn, row));
        // A phase that puts no address on the bus equals no cell's address, so none is marked.
        zelle.AmBus = phase && phase->Adressbus == adresse;
    }
    // A write shows before its step is taken, which writes the table.
    for (int i = 0; i <= Gezeigt() && !IsStepDone(); ++i)
        if (const TPhase& schreiben = phasen_[static_cast<std::size_t>(i)]; schreiben.GeschriebeneZelle)
            for (TSpeicherZelle& zelle : zellen)
                if (zelle.Adresse == *schreiben.GeschriebeneZelle)
                    zelle.Inhalt = Cp1252ToUtf8(schreiben.GeschriebenerText);
    return zellen;
}

TProzessorStand TProzessorBlick::Stand() const
{
    TProzessorStand stand;
    const TPhase* phase = Phase();
    // Before the first phase, or with outdated phases, the registers come straight from the run.
    stand.BZ = phase ? phase->BZ : platz_.Ablauf().BZ();
    stand.AC = phase ? phase->AC : platz_.Ablauf().AC();
    // Goes through the phases in order, so a later one bound for the arithmetic unit replaces the
    // operand an earlier one put there.
    for (int i = 0; i <= Gezeigt(); ++i) {
        const TPhase& gezeigt = phasen_[static_cast<std::size_t>(i)];
        if (gezeigt.Art == TPhasenArt::BefehlHolen)
            stand.Befehlsregister = gezeigt.Datenbus;
        else if (gezeigt.Ziel == PhasenTexte::kRechenwerk)
            stand.Operand = gezeigt.Datenbus;
    }
    stand.Zellen = Zellen();
    return stand;
}
