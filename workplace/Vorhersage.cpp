/*
 * Holds a pupil's guess of a step against what the step gave and keeps the score. WritesZelle
 * looks at the command still to come, so it is asked before the step; ReadAusgang reads the run
 * and the table after it. Check compares guess and outcome and enters the verdict under the step's
 * number, and the score is counted from those entries.
 */
#include "Vorhersage.h"

#include "VorhersageTexte.h"
#include "base/Conversion.h"
#include "interpreter/Ablauf.h"
#include "interpreter/Befehle.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"

#include <algorithm>

using namespace VorhersageTexte;

bool WritesZelle(const TAblauf& ablauf)
{
    const TBefehl befehl = BefehlErkennen(ablauf.NextBefehl());
    if (befehl == TBefehl::bfUnbekannt)
        return false;
    const TOperation operation = BefehlInfo(befehl).Operation;
    return operation == TOperation::Sto || operation == TOperation::Set;
}

TSchrittAusgang ReadAusgang(const TAblauf& ablauf, const TPrgTable& table)
{
    TSchrittAusgang ausgang;
    ausgang.BZ = ablauf.BZ();
    ausgang.AC = ablauf.AC();
    // A negative row means that no cell was written; Zelle and Wert then both stay empty.
    if (const int32_t row = ablauf.WrittenRow(); row >= 0) {
        ausgang.Zelle = AddressOfRow(row);
        ausgang.Wert = TryTextToWord(table.GetCell(kContentColumn, row));
    }
    return ausgang;
}

bool TVorhersageErgebnis::IsRichtig() const
{
    return std::all_of(Punkte.begin(), Punkte.end(), [](const TVorhersagePunkt& punkt) { return punkt.IsRichtig(); });
}

TVorhersageErgebnis CompareVorhersage(int32_t schritt, const TVorhersage& vorhersage, const TSchrittAusgang& ausgang)
{
    TVorhersageErgebnis ergebnis{.Schritt = schritt,
                                 .Punkte = {{"BZ", ausgang.BZ, vorhersage.BZ}, {"AC", ausgang.AC, vorhersage.AC}}};
    // Only what the step did is asked: a cell it did not write is no part of the guess.
    if (ausgang.Zelle)
        ergebnis.Punkte.push_back({"Zelle", *ausgang.Zelle, vorhersage.Zelle});
    // Tested apart from Zelle, since a written text need not give a number. A value the guess left
    // out still makes a point, and a wrong one, because an empty Gesagt never equals Ist.
    if (ausgang.Wert)
        ergebnis.Punkte.push_back({"Wert", *ausgang.Wert, vorhersage.Wert});
    return ergebnis;
}

std::string PunktText(const TVorhersagePunkt& punkt)
{
    if (punkt.IsRichtig())
        return Filled(kRichtig, {punkt.Name});
    const std::string ist = WordToText(punkt.Ist);
    return punkt.Gesagt ? Filled(kFalsch, {punkt.Name, ist, WordToText(*punkt.Gesagt)})
                        : Filled(kFehlt, {punkt.Name, ist});
}

std::string ErgebnisText(const TVorhersageErgebnis& ergebnis)
{
    std::string text;
    for (const TVorhersagePunkt& punkt : ergebnis.Punkte)
        text += (text.empty() ? std::string() : std::string(kTrenner)) + PunktText(punkt);
    return text;
}

void TVorhersageModus::SwitchOn(int32_t bis)
{
    on_ = true;
    bis_ = bis;
    Forget();
}

void TVorhersageModus::SwitchOff()
{
    on_ = false;
    bis_ = 0;
    Forget();
}

void TVorhersageModus::Forget()
{
    richtig_.clear();
    letztes_.reset();
}

const TVorhersageErgebnis& TVorhersageModus::Check(int32_t schritt, const TVorhersage& vorhersage,
                                                   const TSchrittAusgang& ausgang)
{
    letztes_ = CompareVorhersage(schritt, vorhersage, ausgang);
    // emplace leaves an existing entry alone, so the first verdict stands: step 3 guessed wrong
    // and later right stays wrong in the score, with Gezaehlt false, while letztes_ shows the new
    // guess as right.
    letztes_->Gezaehlt = richtig_.emplace(schritt, letztes_->IsRichtig()).second;
    return *letztes_;
}

TVorhersageModus::TRichtig::const_iterator TVorhersageModus::End(int32_t bis) const
{
    // The bound itself is included: with steps 1, 2, 5 and 7 guessed, a bis of 5 ends at the entry
    // for 7, which leaves three.
    return bis == 0 ? richtig_.end() : richtig_.upper_bound(bis);
}

int32_t TVorhersageModus::Gezaehlte(int32_t bis) const
{
    return static_cast<int32_t>(std::distance(richtig_.begin(), End(bis)));
}

int32_t TVorhersageModus::Richtige(int32_t bis) const
{
    return static_cast<int32_t>(
        std::count_if(richtig_.begin(), End(bis), [](const auto& step) { return step.second; }));
}

std::string TVorhersageModus::Punktestand(int32_t bis) const
{
    return Filled(kPunktestand, {std::to_string(Richtige(bis)), std::to_string(Gezaehlte(bis))});
}
