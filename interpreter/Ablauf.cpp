#include "Ablauf.h"

#include "Befehle.h"
#include "Haltepunkte.h"
#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "model/Address.h"
#include "model/PrgTable.h"

#include <algorithm>
#include <limits>

namespace {

// Machine words wrap around modulo 2^32.
int32_t Wrap(uint32_t bits) { return static_cast<int32_t>(bits); }
int32_t Plus(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Minus(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Times(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

int32_t Divide(int32_t dividend, int32_t divisor)
{
    if (divisor == 0)
        throw KelvaroError(Texts::kDivisionByZero);
    if (dividend == std::numeric_limits<int32_t>::min() && divisor == -1)
        throw KelvaroError(Texts::kIntegerOverflow);
    return dividend / divisor;
}

// Runs are at most this long without the limiter; more is not reserved.
constexpr int32_t kLaengsterAblauf = 16000;

// As push_back would grow it; rare, so kept out of the step.
template <typename Entry>
[[gnu::noinline, gnu::cold]] void Grow(std::vector<Entry>& entries)
{
    entries.reserve(std::max<std::size_t>(16, 2 * entries.capacity()));
}

// Room for one more entry, made before the step changes anything, so that
// pushing the step's undo entry after the change cannot run out of memory:
// no change without its way back.
template <typename Entry>
void RoomForOneMore(std::vector<Entry>& entries)
{
    if (entries.size() == entries.capacity()) [[unlikely]]
        Grow(entries);
}

} // namespace

// The parts of a step are used here only; inline keeps the step loop as
// tight as one function.
inline const TSharedText& TAblauf::CellAt(int32_t address) const
{
    return table_.GetText(kContentColumn, RowOfAddress(address));
}

inline int32_t TAblauf::Operand() { return zellen_.Wort(RowOfAddress(Plus(bz_, 1))); }

inline int32_t TAblauf::Argument(bool adresse)
{
    int32_t operand = Operand();
    return adresse ? zellen_.Wort(RowOfAddress(operand)) : operand;
}

inline void TAblauf::Write(int32_t& writtenRow, int32_t address, const TSharedText& text, std::optional<int32_t> wort)
{
    const int32_t row = RowOfAddress(address);
    // With no other change since the watched texts were read (the count
    // stayed, and it never comes back), only a slot watching this very cell
    // changes: no need to read all of them again.
    const bool nurDieser = watchedAt_ == table_.Writes();
    RoomForOneMore(alt_);
    alt_.push_back(table_.ReplaceCell(kContentColumn, row, text));
    zellen_.Geschrieben(row, wort);
    writtenRow = row;
    if (!nurDieser)
        return;
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot)
        if (settings_.Speicher[slot].Aufgelistet && settings_.Speicher[slot].Adresse == address)
            watched_[slot] = text;
    watchedAt_ = table_.Writes();
}

inline const TSharedText& TAblauf::AcText()
{
    if (ac_ != acShown_ || acText_.empty()) {
        TWortZeichen room;
        acText_ = TSharedText(WordToChars(ac_, room));
        acShown_ = ac_;
    }
    return acText_;
}

// The watched cells' texts, held once while the table keeps them (while
// its count stays: a table never comes back to a count it had), so that a
// row only counts one more user of each.
inline void TAblauf::ReadWatched()
{
    if (watchedAt_ == table_.Writes())
        return;
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot) {
        const TSpeicherSlot& speicher = settings_.Speicher[slot];
        if (!speicher.Aufgelistet)
            continue;
        const TSharedText& cell = CellAt(speicher.Adresse);
        if (cell != watched_[slot])
            watched_[slot] = cell;
    }
    watchedAt_ = table_.Writes();
}

inline void TAblauf::Execute(const TBefehlInfo& befehl, TRueckgabe& rueck)
{
    const bool adresse = befehl.modus == TModus::Adresse;
    int32_t next = Plus(bz_, 2);
    switch (befehl.operation) {
    case TOperation::Mov: ac_ = Argument(adresse); break;
    case TOperation::Add: ac_ = Plus(ac_, Argument(adresse)); break;
    case TOperation::Sub: ac_ = Minus(ac_, Argument(adresse)); break;
    case TOperation::Mul: ac_ = Times(ac_, Argument(adresse)); break;
    case TOperation::Div: ac_ = Divide(ac_, Argument(adresse)); break;
    case TOperation::Jmp: next = Operand(); break;
    case TOperation::Cjp: if (ac_ <= 0) next = Operand(); break;
    case TOperation::Sto: Write(rueck.row, Operand(), AcText(), ac_); break;
    case TOperation::Set: Write(rueck.row, Operand(), TSharedText(befehl.geschrieben), std::nullopt); break;
    }
    bz_ = next;
}

// The row is made in place from texts that are kept between steps: the AC
// text while AC stays, the address texts of the commands, the watched
// cells' texts while the table keeps them.
inline void TAblauf::AppendRow(const TSharedText& bz)
{
    ReadWatched();
    static_assert(kSpeicherSlots == 3, "a row holds three watched texts");
    protokoll_.Append(stepText_, bz, AcText(), watched_[0], watched_[1], watched_[2]);
}

inline void TAblauf::ReadNextCommand()
{
    int32_t row = RowOfAddress(bz_);
    if (row < table_.RowCount()) {
        // A loop reads the same cell again and again: copy its text only
        // when it comes from another cell or the table changed since (a
        // table never comes back to a count it had).
        if (row != commandRow_ || table_.Writes() != commandAt_) {
            command_ = table_.GetText(kContentColumn, row);
            commandRow_ = row;
            commandAt_ = table_.Writes();
        }
        befehl_ = zellen_.Befehl(row);
    } else {
        hinterLetzterZeile_ = true;
    }
}

// A program that ends itself in the very step that reaches the limit has
// not been cut short.
inline void TAblauf::Weiter()
{
    stand_ = TAblaufStand::Beendet;
    if (unbekannt_)
        ende_ = TAblaufEnde::UnbekannterBefehl;
    else if (hinterLetzterZeile_)
        ende_ = TAblaufEnde::Tabellenende;
    else if (command_.empty())
        ende_ = TAblaufEnde::LeererBefehl;
    else if (steps_ >= maxSchritte_)
        ende_ = TAblaufEnde::Begrenzer;
    else
        stand_ = TAblaufStand::Laeuft;
}

[[gnu::flatten]] inline void TAblauf::Step()
{
    // Stays so when the step raises an error.
    stand_ = TAblaufStand::Fehler;
    zellen_.Auffrischen();
    RoomForOneMore(undo_);
    TRueckgabe rueck{ac_, bz_, -1};
    if (befehl_ == TBefehl::bfUnbekannt)
        unbekannt_ = true;
    else
        Execute(BefehlInfo(befehl_), rueck);
    undo_.push_back(rueck);
    ++steps_;
    CountUp(stepText_);
    AppendRow(zellen_.Adresse(RowOfAddress(rueck.bz)));
    ReadNextCommand();
    Weiter();
}

void TAblauf::Starten(const TAblaufSettings& settings)
{
    settings_ = settings;
    maxSchritte_ = settings.MaxSchritte();
    ac_ = 0;
    bz_ = 900;
    steps_ = 0;
    unbekannt_ = hinterLetzterZeile_ = amHaltepunkt_ = false;
    stand_ = TAblaufStand::Fehler;
    const auto laengster = static_cast<std::size_t>(std::clamp(maxSchritte_, 0, kLaengsterAblauf));
    undo_.clear();
    undo_.reserve(laengster);
    alt_.clear();
    protokoll_.Clear();
    // Growing a 16001-row protocol step by step costs more than the run itself.
    protokoll_.Reserve(laengster + 1);
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot) {
        const TSpeicherSlot& speicher = settings_.Speicher[slot];
        protokoll_.SetWatchCaption(slot, speicher.Aufgelistet ? WordToText(speicher.Adresse) : "");
    }
    stepText_.assign(1, '0');
    watched_ = {};
    watchedAt_ = table_.Writes() - 1;
    AppendRow(TSharedText());
    command_ = CellAt(bz_);
    commandRow_ = -1;
    zellen_.Auffrischen();
    befehl_ = zellen_.Befehl(RowOfAddress(bz_));
    Weiter();
}

void TAblauf::Schritt()
{
    amHaltepunkt_ = false;
    if (Laeuft())
        Step();
}

void TAblauf::BisEnde()
{
    amHaltepunkt_ = false;
    while (Laeuft())
        Step();
}

void TAblauf::BisHaltepunkt(const THaltepunkte& halt, bool ersterFrei)
{
    if (halt.Leer())
        return BisEnde();
    amHaltepunkt_ = false;
    if (ersterFrei && Laeuft())
        Step();
    while (Laeuft() && !HaeltAn(halt))
        Step();
}

bool TAblauf::HaeltAn(const THaltepunkte& halt)
{
    amHaltepunkt_ = Laeuft() && halt.Enthaelt(bz_);
    return amHaltepunkt_;
}

bool TAblauf::Zurueck()
{
    if (undo_.empty() || stand_ == TAblaufStand::KeinAblauf)
        return false;
    const TRueckgabe rueck = undo_.back();
    undo_.pop_back();
    zellen_.Auffrischen();
    if (rueck.row >= 0) {
        table_.ReplaceCell(kContentColumn, rueck.row, std::move(alt_.back()));
        zellen_.Geschrieben(rueck.row);
        alt_.pop_back();
    }
    ac_ = rueck.ac;
    bz_ = rueck.bz;
    --steps_;
    stepText_ = WordToText(steps_);
    protokoll_.RemoveLast();
    unbekannt_ = hinterLetzterZeile_ = amHaltepunkt_ = false;
    ReadNextCommand();
    Weiter();
    return true;
}

void TAblauf::Abbrechen()
{
    if (Laeuft())
        stand_ = TAblaufStand::Abgebrochen;
    amHaltepunkt_ = false;
}

void TAblauf::Vergessen()
{
    stand_ = TAblaufStand::KeinAblauf;
    amHaltepunkt_ = false;
    undo_.clear();
    undo_.shrink_to_fit();
    alt_.clear();
    alt_.shrink_to_fit();
    zellen_.Leeren();
}

void TAblauf::BefehlNeuLesen()
{
    if (!Laeuft())
        return;
    zellen_.Auffrischen();
    ReadNextCommand();
    Weiter();
}

std::string TAblauf::NaechsterBefehl() const
{
    return UpperCase(command_.View());
}

std::size_t TAblauf::UndoBytes() const
{
    // The old texts' characters are shared with the table and the protocol.
    return undo_.capacity() * sizeof(TRueckgabe) + alt_.capacity() * sizeof(TSharedText);
}

TAblaufEnde AblaufStarten(TPrgTable& table, const TAblaufSettings& settings, TAblaufProtokoll& protokoll)
{
    TAblauf ablauf(table, protokoll);
    ablauf.Starten(settings);
    ablauf.BisEnde();
    return ablauf.Ende();
}

namespace {

std::string Maschine(const TAblauf& ablauf)
{
    return Filled(Texts::kStatusSchritt.View(), WordToText(ablauf.Schritte()))
        + Filled(Texts::kStatusBz.View(), WordToText(ablauf.BZ()))
        + Filled(Texts::kStatusAc.View(), WordToText(ablauf.AC()))
        + Filled(Texts::kStatusNaechsterBefehl.View(), ablauf.NaechsterBefehl());
}

std::string EndeGrund(const TAblauf& ablauf)
{
    if (ablauf.Stand() == TAblaufStand::Abgebrochen)
        return Texts::kEndeAbgebrochen;
    const std::string bz = WordToText(ablauf.BZ());
    switch (ablauf.Ende()) {
    case TAblaufEnde::LeererBefehl: return Filled(Texts::kEndeLeereBefehlszelle.View(), bz);
    case TAblaufEnde::UnbekannterBefehl:
        return Filled(Texts::kEndeUnbekannterBefehl.View(), ablauf.NaechsterBefehl())
            + Filled(Texts::kEndeBeiHs.View(), bz);
    case TAblaufEnde::Tabellenende: return Filled(Texts::kEndeHinterLetzterZeile.View(), bz);
    case TAblaufEnde::Begrenzer: break;
    }
    return Filled(ablauf.Begrenzer() ? Texts::kEndeBegrenzer.View() : Texts::kEndeSchrittgrenze.View(),
                  WordToText(ablauf.MaxSchritte()));
}

} // namespace

std::string AblaufStatus(const TAblauf& ablauf)
{
    switch (ablauf.Stand()) {
    case TAblaufStand::KeinAblauf:
    case TAblaufStand::Fehler: return {};
    case TAblaufStand::Laeuft:
        return ablauf.AmHaltepunkt()
            ? Filled(Texts::kStatusHaltepunkt.View(), WordToText(ablauf.BZ())) + Maschine(ablauf)
            : Maschine(ablauf);
    case TAblaufStand::Beendet:
    case TAblaufStand::Abgebrochen: break;
    }
    const std::string ende = ablauf.Schritte() == 1
        ? std::string(Texts::kEndeNachEinemSchritt)
        : Filled(Texts::kEndeNachSchritten.View(), WordToText(ablauf.Schritte()));
    return ende + EndeGrund(ablauf);
}
