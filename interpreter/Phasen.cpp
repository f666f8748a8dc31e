/*
 * Tells one machine step as a list of phases without changing the table. SchrittPhasen builds a
 * reader on the caller's AC and BZ, and its Step fetches and recognises the command, then branches
 * by operation into operand, value, compute and write phases, with BZ last. Each phase is appended
 * before its reads are made and its sentence grows as they succeed, so an error leaves the failed
 * phase last in the caller's vector. AC and BZ are carried along in the reader, so later phases
 * see what earlier ones set.
 */
#include "Phasen.h"

#include "Befehle.h"
#include "PhasenTexte.h"
#include "Rechenwerk.h"
#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "base/Texts.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"

using namespace PhasenTexte;

namespace {

// Cell texts are Windows-1252 and the sentences UTF-8, so the text is converted before it is put
// between the quotes.
std::string Zitat(std::string_view cp1252)
{
    return Filled(kZitat, Cp1252ToUtf8(cp1252));
}

std::string_view Rechenzeichen(TOperation operation)
{
    switch (operation) {
    case TOperation::Add: return "+";
    case TOperation::Sub: return "-";
    case TOperation::Mul: return "·";
    // Stands for Div alone: Ausfuehren handles Mov before asking, and Step sends no other
    // operation there.
    default: return ":";
    }
}

// What the run's step computes for the operation (TAblauf::Execute).
int32_t Gerechnet(TOperation operation, int32_t ac, int32_t value)
{
    switch (operation) {
    case TOperation::Add: return Rechenwerk::Plus(ac, value);
    case TOperation::Sub: return Rechenwerk::Minus(ac, value);
    case TOperation::Mul: return Rechenwerk::Times(ac, value);
    default: return Rechenwerk::Divide(ac, value);
    }
}

// The phases of one step, told while the reads of the run's step are made
// in its order (TAblauf::Execute).
class TPhasenLeser {
public:
    TPhasenLeser(const TPrgTable& table, int32_t ac, int32_t bz, std::vector<TPhase>& phases)
        : table_(table), ac_(ac), bz_(bz), phases_(phases)
    {
    }

    void Step();

private:
    // The new phase starts with AC and BZ as they stood before it; a phase that changes one sets
    // it again afterwards. The reference holds only until the next Begin, which may move the
    // vector's elements, so finish one phase before beginning another.
    TPhase& Begin(TPhasenArt art)
    {
        TPhase& phase = phases_.emplace_back();
        phase.Art = art;
        phase.AC = ac_;
        phase.BZ = bz_;
        return phase;
    }
    // The cell at the address read as a number, as the run's cell cache
    // reads it: a row that is none, then a text that is no number, fail.
    int32_t ReadWord(TPhase& phase, int32_t address);
    int32_t OperandHolen(std::string_view ziel);
    int32_t WertHolen(int32_t address);
    void Ausfuehren(TOperation operation, int32_t value);
    void Schreiben(int32_t address, const TBefehlInfo& befehl);
    // Without a jump target BZ moves on to the next command, two addresses further.
    void BzSetzen(std::optional<int32_t> sprungziel);

    const TPrgTable& table_;
    int32_t ac_;
    int32_t bz_;
    std::vector<TPhase>& phases_;
};

// Tells the read twice. The bus first holds the quoted text, so a text that is no number stays
// visible in the sentence when TextToWord throws. Once converted, the sentence is rebuilt from
// what was told before, with the number in place of the quote: a cell holding 12 is first told as
// „12“, then as 12.
int32_t TPhasenLeser::ReadWord(TPhase& phase, int32_t address)
{
    const std::string at = WordToText(address);
    // Set before the table is asked, so that a failing row still shows its address.
    phase.Adressbus = address;
    const std::string_view text = table_.GetCell(kContentColumn, RowOfAddress(address));
    phase.Datenbus = Zitat(text);
    const std::string told = phase.Satz;
    phase.Satz += Filled(kSatzDatenbus, {at, phase.Datenbus});
    const int32_t word = TextToWord(text);
    phase.Datenbus = WordToText(word);
    phase.Satz = told + Filled(kSatzDatenbus, {at, phase.Datenbus});
    return word;
}

int32_t TPhasenLeser::OperandHolen(std::string_view ziel)
{
    TPhase& phase = Begin(TPhasenArt::OperandHolen);
    // The operand stands in the cell after its command: with BZ 10 it is read from 11.
    const int32_t address = Rechenwerk::Plus(bz_, 1);
    phase.Satz = Filled(kSatzOperandAdresse, WordToText(address));
    phase.Ziel = ziel;
    return ReadWord(phase, address);
}

int32_t TPhasenLeser::WertHolen(int32_t address)
{
    TPhase& phase = Begin(TPhasenArt::WertHolen);
    phase.Satz = Filled(kSatzWertAdresse, WordToText(address));
    phase.Ziel = kRechenwerk;
    return ReadWord(phase, address);
}

void TPhasenLeser::Ausfuehren(TOperation operation, int32_t value)
{
    TPhase& phase = Begin(TPhasenArt::Ausfuehren);
    phase.Ziel = kAc;
    const std::string operand = WordToText(value);
    if (operation == TOperation::Mov) {
        phase.Satz = Filled(kSatzUebernahme, operand).append(kSatzNachAc);
        ac_ = value;
    } else {
        // The sentence is told before computing, as Divide may throw: AC 7 divided by 0 leaves "7
        // : 0" without a result, and the phase keeps AC 7.
        phase.Satz = Filled(kSatzRechnung, {WordToText(ac_), Rechenzeichen(operation), operand});
        ac_ = Gerechnet(operation, ac_, value);
        phase.Satz += Filled(kSatzErgebnis, WordToText(ac_));
    }
    phase.AC = ac_;
}

// Only tells the write. STO puts AC on the bus as a number, SET its fixed text in quotes;
// GeschriebenerText takes either one unquoted, as the cell would hold it.
void TPhasenLeser::Schreiben(int32_t address, const TBefehlInfo& befehl)
{
    TPhase& phase = Begin(TPhasenArt::Schreiben);
    const std::string at = WordToText(address);
    const bool sto = befehl.Operation == TOperation::Sto;
    const std::string text = sto ? WordToText(ac_) : std::string(befehl.Written);
    phase.Adressbus = address;
    phase.Datenbus = sto ? text : Zitat(text);
    phase.Satz = Filled(sto ? kSatzSchreibenAc : kSatzSchreibenText, {at, phase.Datenbus});
    // The run's write checks the row as this read does.
    table_.GetText(kContentColumn, RowOfAddress(address));
    // Target and written cell are filled in only after the row check, so a failed write names no
    // written cell.
    phase.Ziel = Filled(kZelle, at);
    phase.Satz += Filled(kSatzInZelle, at);
    phase.GeschriebeneZelle = address;
    phase.GeschriebenerText = text;
}

void TPhasenLeser::BzSetzen(std::optional<int32_t> sprungziel)
{
    TPhase& phase = Begin(TPhasenArt::BzSetzen);
    phase.Ziel = kBz;
    const int32_t next = sprungziel.value_or(Rechenwerk::Plus(bz_, 2));
    phase.Satz = sprungziel ? Filled(kSatzBzSprung, WordToText(next))
                            : Filled(kSatzBzWeiter, {WordToText(bz_), WordToText(next)});
    // BZ is set before the next command is read, so a phase that fails on that read already shows
    // the new BZ.
    bz_ = next;
    phase.BZ = next;
    // The run reads the command at the new BZ as its step ends.
    if (const int32_t row = RowOfAddress(next); row < table_.RowCount())
        table_.GetText(kContentColumn, row);
}

void TPhasenLeser::Step()
{
    const std::string at = WordToText(bz_);
    TPhase& holen = Begin(TPhasenArt::BefehlHolen);
    holen.Adressbus = bz_;
    const std::string_view text = table_.GetCell(kContentColumn, RowOfAddress(bz_));
    holen.Datenbus = Zitat(text);
    holen.Ziel = kBefehlsregister;
    holen.Satz = Filled(kSatzBefehlHolen, {at, at, holen.Datenbus});

    TPhase& entschluesseln = Begin(TPhasenArt::BefehlEntschluesseln);
    entschluesseln.Ziel = kSteuerwerk;
    const TBefehl befehl = BefehlErkennen(text);
    if (befehl == TBefehl::bfUnbekannt) {
        entschluesseln.Satz = Filled(kSatzKeinBefehl, Zitat(text));
        // The step ends with AC and BZ unchanged; no operand is read.
        return;
    }
    const TBefehlInfo& info = BefehlInfo(befehl);
    entschluesseln.Satz = Filled(kSatzBefehlErkannt, Zitat(info.Text));

    switch (info.Operation) {
    case TOperation::Jmp: return BzSetzen(OperandHolen(kSteuerwerk));
    case TOperation::Cjp: {
        TPhase& pruefen = Begin(TPhasenArt::AcPruefen);
        pruefen.Ziel = kSteuerwerk;
        pruefen.Satz = Filled(ac_ <= 0 ? kSatzSprung : kSatzKeinSprung, WordToText(ac_));
        // The operand is read only when the jump is taken: with AC 1 a jump target that is no
        // number goes unnoticed, with AC 0 it fails the step.
        return ac_ <= 0 ? BzSetzen(OperandHolen(kSteuerwerk)) : BzSetzen(std::nullopt);
    }
    case TOperation::Sto:
    case TOperation::Set: Schreiben(OperandHolen(kSteuerwerk), info); return BzSetzen(std::nullopt);
    default: break;
    }
    const int32_t operand = OperandHolen(kRechenwerk);
    // The argument is evaluated before Ausfuehren begins its phase, so Wert holen stands ahead of
    // Ausführen. With operand 5, ADD 0 adds 5 itself, while ADD 1 adds the number in cell 5.
    Ausfuehren(info.Operation, info.Modus == TModus::Adresse ? WertHolen(operand) : operand);
    BzSetzen(std::nullopt);
}

} // namespace

std::string_view PhasenName(TPhasenArt art)
{
    switch (art) {
    case TPhasenArt::BefehlHolen: return kBefehlHolen;
    case TPhasenArt::BefehlEntschluesseln: return kBefehlEntschluesseln;
    case TPhasenArt::OperandHolen: return kOperandHolen;
    case TPhasenArt::WertHolen: return kWertHolen;
    case TPhasenArt::Ausfuehren: return kAusfuehren;
    case TPhasenArt::AcPruefen: return kAcPruefen;
    case TPhasenArt::Schreiben: return kSchreiben;
    case TPhasenArt::BzSetzen: return kBzSetzen;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

void SchrittPhasen(const TPrgTable& table, int32_t ac, int32_t bz, std::vector<TPhase>& phases)
{
    TPhasenLeser(table, ac, bz, phases).Step();
}

void PhaseFehlgeschlagen(TPhase& phase, std::string_view message)
{
    phase.Satz += Filled(kSatzFehler, Cp1252ToUtf8(message));
}
