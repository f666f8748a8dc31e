#include "Ablauf.h"

#include "Befehle.h"
#include "base/Conversion.h"
#include "model/Address.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "model/PrgTable.h"

#include <algorithm>
#include <limits>
#include <optional>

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

class TMaschine {
public:
    TMaschine(TPrgTable& table, const TAblaufSettings& settings, TAblaufProtokoll& protokoll)
        : table_(table), settings_(settings), protokoll_(protokoll) {}

    TAblaufEnde Run();

private:
    const TSharedText& CellAt(int32_t address) const { return table_.GetText(kContentColumn, RowOfAddress(address)); }
    int32_t Operand() const { return TextToWord(CellAt(Plus(bz_, 1)).Str()); }
    int32_t Argument(TModus modus) const
    {
        int32_t operand = Operand();
        return modus == TModus::Wert ? operand : TextToWord(CellAt(operand).Str());
    }
    void Execute(const TBefehlInfo& befehl);
    void Step();
    void ReadNextCommand();
    void AppendRow(std::string schritt, std::string bz);

    TPrgTable& table_;
    const TAblaufSettings& settings_;
    TAblaufProtokoll& protokoll_;
    int32_t ac_ = 0;
    int32_t bz_ = 900;
    int32_t steps_ = 0;
    std::optional<TAblaufEnde> stop_; // set by an unknown command or the end test
    std::string command_;
};

void TMaschine::Execute(const TBefehlInfo& befehl)
{
    int32_t next = Plus(bz_, 2);
    switch (befehl.operation) {
    case TOperation::Mov: ac_ = Argument(befehl.modus); break;
    case TOperation::Add: ac_ = Plus(ac_, Argument(befehl.modus)); break;
    case TOperation::Sub: ac_ = Minus(ac_, Argument(befehl.modus)); break;
    case TOperation::Mul: ac_ = Times(ac_, Argument(befehl.modus)); break;
    case TOperation::Div: ac_ = Divide(ac_, Argument(befehl.modus)); break;
    case TOperation::Jmp: next = Operand(); break;
    case TOperation::Cjp: if (ac_ <= 0) next = Operand(); break;
    case TOperation::Sto: {
        std::string text = WordToText(ac_);
        table_.SetCell(kContentColumn, RowOfAddress(Operand()), text);
        break;
    }
    case TOperation::Set: table_.SetCell(kContentColumn, RowOfAddress(Operand()), std::string(befehl.geschrieben)); break;
    }
    bz_ = next;
}

void TMaschine::AppendRow(std::string schritt, std::string bz)
{
    TAblaufRow& row = protokoll_.Append(std::move(schritt), std::move(bz), WordToText(ac_));
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot)
        if (settings_.Speicher[slot].Aufgelistet)
            row[SpeicherSpalte(slot)] = CellAt(settings_.Speicher[slot].Adresse);
}

void TMaschine::ReadNextCommand()
{
    int32_t row = RowOfAddress(bz_);
    if (row < table_.RowCount())
        command_ = UpperCase(table_.GetCell(kContentColumn, row));
    else
        stop_ = TAblaufEnde::Tabellenende;
}

void TMaschine::Step()
{
    int32_t address = bz_;
    TBefehl befehl = BefehlErkennen(command_);
    if (befehl == TBefehl::bfUnbekannt)
        stop_ = TAblaufEnde::UnbekannterBefehl;
    else
        Execute(BefehlInfo(befehl));
    ++steps_;
    AppendRow(WordToText(steps_), WordToText(address));
    ReadNextCommand();
}

TAblaufEnde TMaschine::Run()
{
    const int32_t maxSchritte = settings_.MaxSchritte();
    protokoll_.Clear();
    // Growing a 16001-row protocol step by step costs more than the run itself.
    protokoll_.Reserve(static_cast<std::size_t>(std::clamp(maxSchritte, 0, 16000)) + 1);
    for (std::size_t slot = 0; slot < kSpeicherSlots; ++slot) {
        const TSpeicherSlot& speicher = settings_.Speicher[slot];
        protokoll_.SetWatchCaption(slot, speicher.Aufgelistet ? WordToText(speicher.Adresse) : "");
    }
    AppendRow("0", "");
    command_ = UpperCase(CellAt(bz_).Str());
    while (!command_.empty() && steps_ < maxSchritte && !stop_)
        Step();
    // A program that ends itself in the very step that reaches the limit has not been cut short.
    return stop_ ? *stop_ : command_.empty() ? TAblaufEnde::LeererBefehl : TAblaufEnde::Begrenzer;
}

} // namespace

TAblaufEnde AblaufStarten(TPrgTable& table, const TAblaufSettings& settings, TAblaufProtokoll& protokoll)
{
    return TMaschine(table, settings, protokoll).Run();
}
