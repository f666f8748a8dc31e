#include "Ablauf.h"

#include "Befehle.h"
#include "Haltepunkte.h"
#include "Rechenwerk.h"
#include "base/Conversion.h"
#include "base/Texts.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"

#include <algorithm>

namespace {

using Rechenwerk::Divide;
using Rechenwerk::Minus;
using Rechenwerk::Plus;
using Rechenwerk::Times;

// Runs are at most this long without the limiter; more is not reserved.
constexpr int32_t kLongestAblauf = 16000;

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

inline int32_t TAblauf::WordAt(int32_t row)
{
    // A row below the table fails before its text is read: the fault then
    // lies with the operand that named it, which stays the cell in use.
    inUse_ = row < 0 ? inUse_ : row;
    return cells_.Word(row);
}

inline int32_t TAblauf::Operand() { return WordAt(RowOfAddress(Plus(bz_, 1))); }

inline int32_t TAblauf::Argument(bool isAddress)
{
    int32_t operand = Operand();
    return isAddress ? WordAt(RowOfAddress(operand)) : operand;
}

// A DIV 0 names its divisor itself: its command is the cell to blame.
inline int32_t TAblauf::Divisor(bool isAddress)
{
    const int32_t divisor = Argument(isAddress);
    if (!isAddress)
        inUse_ = RowOfAddress(bz_);
    return divisor;
}

inline void TAblauf::Write(int32_t& writtenRow, int32_t address, const TSharedText& text, std::optional<int32_t> word)
{
    const int32_t row = RowOfAddress(address);
    // With no other change since the watched texts were read (the count
    // stayed, and it never comes back), only a slot watching this very cell
    // changes: no need to read all of them again.
    const bool nurDieser = watchedAt_ == table_.Writes();
    RoomForOneMore(oldTexts_);
    oldTexts_.push_back(table_.ReplaceCell(kContentColumn, row, text));
    cells_.Written(row, word);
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

inline void TAblauf::Execute(const TBefehlInfo& befehl, TUndoEntry& undo)
{
    const bool isAddress = befehl.Modus == TModus::Adresse;
    int32_t next = Plus(bz_, 2);
    switch (befehl.Operation) {
    case TOperation::Mov: ac_ = Argument(isAddress); break;
    case TOperation::Add: ac_ = Plus(ac_, Argument(isAddress)); break;
    case TOperation::Sub: ac_ = Minus(ac_, Argument(isAddress)); break;
    case TOperation::Mul: ac_ = Times(ac_, Argument(isAddress)); break;
    case TOperation::Div: ac_ = Divide(ac_, Divisor(isAddress)); break;
    case TOperation::Jmp: next = Operand(); break;
    case TOperation::Cjp: if (ac_ <= 0) next = Operand(); break;
    case TOperation::Sto: Write(undo.Row, Operand(), AcText(), ac_); break;
    case TOperation::Set: Write(undo.Row, Operand(), TSharedText(befehl.Written), std::nullopt); break;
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
        befehl_ = cells_.Befehl(row);
    } else {
        pastLastRow_ = true;
    }
}

// A program that ends itself in the very step that reaches the limit has
// not been cut short.
inline void TAblauf::SettleState()
{
    state_ = TAblaufState::Beendet;
    if (unknown_)
        ende_ = TAblaufEnde::UnbekannterBefehl;
    else if (pastLastRow_)
        ende_ = TAblaufEnde::Tabellenende;
    else if (command_.empty())
        ende_ = TAblaufEnde::LeererBefehl;
    else if (steps_ >= maxSchritte_)
        ende_ = TAblaufEnde::Begrenzer;
    else
        state_ = TAblaufState::Laeuft;
}

[[gnu::flatten]] inline void TAblauf::TakeStep()
{
    // Stays so when the step raises an error.
    state_ = TAblaufState::Fehler;
    cells_.Refresh();
    RoomForOneMore(undo_);
    inUse_ = -1;
    TUndoEntry undo{ac_, bz_, -1};
    if (befehl_ == TBefehl::bfUnbekannt)
        unknown_ = true;
    else
        Execute(BefehlInfo(befehl_), undo);
    undo_.push_back(undo);
    ++steps_;
    CountUp(stepText_);
    AppendRow(cells_.Address(RowOfAddress(undo.BZ)));
    ReadNextCommand();
    SettleState();
}

void TAblauf::Start(const TAblaufSettings& settings)
{
    settings_ = settings;
    maxSchritte_ = settings.MaxSchritte();
    ac_ = 0;
    bz_ = 900;
    steps_ = 0;
    unknown_ = pastLastRow_ = atHaltepunkt_ = false;
    state_ = TAblaufState::Fehler;
    inUse_ = -1;
    const auto longest = static_cast<std::size_t>(std::clamp(maxSchritte_, 0, kLongestAblauf));
    undo_.clear();
    undo_.reserve(longest);
    oldTexts_.clear();
    protokoll_.Clear();
    // Growing a 16001-row protocol step by step costs more than the run itself.
    protokoll_.Reserve(longest + 1);
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot) {
        const TSpeicherSlot& speicher = settings_.Speicher[slot];
        protokoll_.SetWatchCaption(slot, speicher.Aufgelistet ? WordToText(speicher.Adresse) : "");
    }
    stepText_.assign(1, '0');
    watched_ = {};
    watchedAt_ = table_.Writes() - 1;
    AppendRow(TSharedText());
    cells_.Refresh();
    ReadFirstCommand();
    SettleState();
}

void TAblauf::ReadFirstCommand()
{
    command_ = CellAt(bz_);
    commandRow_ = -1;
    befehl_ = cells_.Befehl(RowOfAddress(bz_));
}

void TAblauf::Step()
{
    atHaltepunkt_ = false;
    if (IsRunning())
        TakeStep();
}

void TAblauf::RunToEnd()
{
    atHaltepunkt_ = false;
    while (IsRunning())
        TakeStep();
}

void TAblauf::RunToHaltepunkt(const THaltepunkte& haltepunkte, bool firstFree)
{
    if (haltepunkte.IsEmpty())
        return RunToEnd();
    atHaltepunkt_ = false;
    if (firstFree && IsRunning())
        TakeStep();
    while (IsRunning() && !PauseAtHaltepunkt(haltepunkte))
        TakeStep();
}

bool TAblauf::PauseAtHaltepunkt(const THaltepunkte& haltepunkte)
{
    atHaltepunkt_ = IsRunning() && haltepunkte.Contains(bz_);
    return atHaltepunkt_;
}

bool TAblauf::StepBack()
{
    if (undo_.empty() || state_ == TAblaufState::KeinAblauf)
        return false;
    const TUndoEntry undo = undo_.back();
    undo_.pop_back();
    cells_.Refresh();
    if (undo.Row >= 0) {
        table_.ReplaceCell(kContentColumn, undo.Row, std::move(oldTexts_.back()));
        cells_.Written(undo.Row);
        oldTexts_.pop_back();
    }
    ac_ = undo.AC;
    bz_ = undo.BZ;
    --steps_;
    stepText_ = WordToText(steps_);
    protokoll_.RemoveLast();
    unknown_ = pastLastRow_ = atHaltepunkt_ = false;
    ReadNextCommand();
    SettleState();
    return true;
}

void TAblauf::Cancel()
{
    if (IsRunning())
        state_ = TAblaufState::Abgebrochen;
    atHaltepunkt_ = false;
}

void TAblauf::Forget()
{
    state_ = TAblaufState::KeinAblauf;
    atHaltepunkt_ = false;
    undo_.clear();
    undo_.shrink_to_fit();
    oldTexts_.clear();
    oldTexts_.shrink_to_fit();
    cells_.Clear();
}

void TAblauf::RereadBefehl()
{
    if (!IsRunning())
        return;
    cells_.Refresh();
    // Before the first step as the start read it: a breakpoint at 900 may
    // not end at the table's end a run that the start let begin.
    if (steps_ == 0)
        ReadFirstCommand();
    else
        ReadNextCommand();
    SettleState();
}

std::string TAblauf::NextBefehl() const
{
    // While the run goes on, the status line names the command as the
    // table stands now: an edit there is what the next step executes.
    const int32_t row = RowOfAddress(bz_);
    if (state_ == TAblaufState::Laeuft && row >= 0 && row < table_.RowCount())
        return UpperCase(table_.GetCell(kContentColumn, row));
    return UpperCase(command_.View());
}

TPrgTable TAblauf::TableAtStart() const
{
    TPrgTable start = table_;
    // The last write first: a cell written twice ends with the text it had before the first.
    auto oldText = oldTexts_.rbegin();
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
        if (undo->Row >= 0)
            start.SetCell(kContentColumn, undo->Row, *oldText++);
    return start;
}

std::size_t TAblauf::UndoBytes() const
{
    // The old texts' characters are shared with the table and the protocol.
    return undo_.capacity() * sizeof(TUndoEntry) + oldTexts_.capacity() * sizeof(TSharedText);
}

TAblaufEnde AblaufStarten(TPrgTable& table, const TAblaufSettings& settings, TAblaufProtokoll& protokoll)
{
    TAblauf ablauf(table, protokoll);
    ablauf.Start(settings);
    ablauf.RunToEnd();
    return ablauf.Ende();
}

namespace {

std::string Maschine(const TAblauf& ablauf)
{
    return Filled(Texts::kStatusSchritt.View(), WordToText(ablauf.Schritte()))
        + Filled(Texts::kStatusBz.View(), WordToText(ablauf.BZ()))
        + Filled(Texts::kStatusAc.View(), WordToText(ablauf.AC()))
        + Filled(Texts::kStatusNaechsterBefehl.View(), ablauf.NextBefehl());
}

std::string EndeGrund(const TAblauf& ablauf, TStatusForm form)
{
    const bool fenster = form == TStatusForm::Fenster;
    if (ablauf.State() == TAblaufState::Abgebrochen)
        return Texts::kEndeAbgebrochen;
    const std::string bz = WordToText(ablauf.BZ());
    switch (ablauf.Ende()) {
    case TAblaufEnde::LeererBefehl: return Filled(Texts::kEndeLeereBefehlszelle.View(), bz);
    case TAblaufEnde::UnbekannterBefehl:
        return Filled(fenster ? Texts::kFensterUnbekannterBefehl.View() : Texts::kEndeUnbekannterBefehl.View(),
                      ablauf.NextBefehl())
            + Filled(Texts::kEndeBeiHs.View(), bz);
    case TAblaufEnde::Tabellenende: return Filled(Texts::kEndeHinterLetzterZeile.View(), bz);
    case TAblaufEnde::Begrenzer: break;
    }
    if (ablauf.Begrenzer())
        return Filled(Texts::kEndeBegrenzer.View(), WordToText(ablauf.MaxSchritte()));
    return Filled(Texts::kEndeSchrittgrenze.View(), WordToText(ablauf.MaxSchritte()))
        + (fenster ? std::string(Texts::kFensterBegrenzerEinschalten) : std::string());
}

} // namespace

std::string AblaufStatus(const TAblauf& ablauf, TStatusForm form)
{
    switch (ablauf.State()) {
    case TAblaufState::KeinAblauf:
    case TAblaufState::Fehler: return {};
    case TAblaufState::Laeuft:
        return ablauf.IsAtHaltepunkt()
            ? Filled(Texts::kStatusHaltepunkt.View(), WordToText(ablauf.BZ())) + Maschine(ablauf)
            : Maschine(ablauf);
    case TAblaufState::Beendet:
    case TAblaufState::Abgebrochen: break;
    }
    const std::string ende = ablauf.Schritte() == 1
        ? std::string(Texts::kEndeNachEinemSchritt)
        : Filled(Texts::kEndeNachSchritten.View(), WordToText(ablauf.Schritte()));
    return ende + EndeGrund(ablauf, form);
}
