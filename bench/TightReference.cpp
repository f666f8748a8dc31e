/*
 * Interprets a table of command and operand texts and logs a row of texts for each completed step.
 * Run builds a fresh TRun, whose Go loop fetches the cell at bz_, lets Execute change ac_, bz_ or
 * the table, and then appends the row. Cells start as plain text: Decode and DecimalWord work out
 * a command or number on first use, and the cell keeps it until a write replaces the whole cell. A
 * write may also move the cells, so pointers into the table must be taken anew after it.
 */
#include "TightReference.h"

#include "interpreter/Befehle.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tight {

namespace {

// Far enough for the writes of the loops, near enough not to fill the memory.
constexpr int32_t kHighestRow = 1 << 24;

[[noreturn]] void Fail(std::string_view what, std::string_view text)
{
    throw TTightError(std::string(what) + " '" + std::string(text) + "'");
}

// The command names one after the other, and what starts at each place:
// the recognition takes the first place where the upper-cased text occurs.
// Made from Kelvaro's own command table when compiling, not a copy of it.
struct TNames {
    std::array<char, BefehlsListeLength()> chars{};
    std::array<TOp, BefehlsListeLength()> at{};
};

// Unsupported and Unknown end a run differently in Execute: a listed command this machine lacks
// throws, a text that is no command stops the run normally.
constexpr TOp OpOf(const TBefehlInfo& info)
{
    const bool address = info.Modus == TModus::Adresse;
    switch (info.Operation) {
    case TOperation::Mov: return address ? TOp::Mov1 : TOp::Mov0;
    case TOperation::Add: return address ? TOp::Add1 : TOp::Add0;
    case TOperation::Sub: return address ? TOp::Sub1 : TOp::Sub0;
    case TOperation::Jmp: return TOp::Jmp;
    case TOperation::Cjp: return TOp::Cjp;
    case TOperation::Sto: return TOp::Sto;
    case TOperation::Mul:
    case TOperation::Div:
    case TOperation::Set: break;
    }
    return TOp::Unsupported;
}

consteval TNames MakeNames()
{
    TNames names;
    // Places inside a name keep Unknown; only the place of a first letter gets a command.
    names.at.fill(TOp::Unknown);
    std::size_t end = 0;
    for (const TBefehlInfo& info : kBefehle) {
        names.at[end] = OpOf(info);
        for (char c : info.Text)
            names.chars[end++] = c;
    }
    return names;
}

constexpr TNames kNames = MakeNames();

TOp Decode(std::string_view text)
{
    std::array<char, TShortText::kCapacity> upper;
    std::transform(text.begin(), text.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    const std::string_view names(kNames.chars.data(), kNames.chars.size());
    // The match may be part of a name: a text first found at the start of a name gives that
    // command, one first found in the middle gives Unknown. An empty text would match at place 0,
    // but Go stops at an empty cell before decoding it.
    const std::size_t place = names.find(std::string_view(upper.data(), text.size()));
    return place == std::string_view::npos ? TOp::Unknown : kNames.at[place];
}

// Leading blanks, an optional sign and decimal digits to the end.
int32_t DecimalWord(std::string_view text)
{
    // For blanks only, min turns npos into the end, and from_chars then fails for want of a digit.
    // Trailing blanks and values outside int32_t are refused too; "  +12" gives 12.
    const std::size_t pos = std::min(text.find_first_not_of(' '), text.size());
    const bool plus = pos < text.size() && text[pos] == '+';
    const char* first = text.data() + pos + (plus ? 1 : 0);
    const char* last = text.data() + text.size();
    int32_t word = 0;
    const auto [end, error] = std::from_chars(first, last, word);
    // from_chars takes a "-" of its own, which must not follow the "+".
    if (error != std::errc() || end != last || (plus && *first == '-'))
        Fail("no decimal number, the only kind the tight machine reads:", text);
    return word;
}

// Machine words wrap around modulo 2^32, and so do the rows of addresses.
int32_t Plus(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Minus(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// Address 899 is row 0, the header, so the start address 900 is row 1.
int32_t RowOf(int32_t address) { return Minus(address, 899); }

class TRun {
public:
    TRun(TTable& table, const TWatches& watches, TProtocol& protocol);
    void Go(int32_t maxSteps);

private:
    // For a row beyond the stored cells this is the table's shared empty cell: DecimalWord throws
    // on its empty text before hasWord is set, so that cell stays unchanged.
    int32_t Word(int32_t row)
    {
        TCell& cell = table_.At(row);
        if (!cell.hasWord) {
            cell.word = DecimalWord(cell.text.View());
            cell.hasWord = true;
        }
        return cell.word;
    }
    int32_t Operand() { return Word(RowOf(Plus(bz_, 1))); }
    // With 950 in the operand cell, direct mode gives 950 and address mode gives the number held
    // in row 51.
    int32_t Argument(bool address) { return address ? Word(RowOf(Operand())) : Operand(); }
    const TShortText& AcText()
    {
        // acShown_ and acText_ must change together; they start as the matching pair 0 and "0".
        if (ac_ != acShown_) {
            acText_ = TShortText::OfWord(ac_);
            acShown_ = ac_;
        }
        return acText_;
    }
    // The texts of the addresses the run has executed commands at, held
    // once each for loops up to this many commands.
    const TShortText& AddressText(int32_t address)
    {
        // Addresses 900 and 964 both fall in slot 4 and displace each other. The unsigned cast
        // keeps the index in range for negative addresses.
        THeldAddress& held = addresses_[static_cast<uint32_t>(address) % addresses_.size()];
        // An unused slot already holds address 0, so only its empty text shows that nothing was
        // converted yet.
        if (held.address != address || held.text.empty())
            held = {address, TShortText::OfWord(address)};
        return held.text;
    }
    // Points the watched texts at their cells again, as a write may move them.
    void Watch()
    {
        // A watched row beyond the stored cells points at the shared empty cell until a write
        // makes the table reach it.
        for (std::size_t slot = 0; slot < kWatches; ++slot)
            watched_[slot] = watchedRows_[slot] ? &table_.Text(*watchedRows_[slot]) : &kNone;
    }
    bool Execute(TCell& command);
    void AppendRow(const TShortText& bz);

    struct THeldAddress {
        int32_t address = 0;
        TShortText text;
    };
    static inline const TShortText kNone;

    TTable& table_;
    TProtocol& protocol_;
    std::array<std::optional<int32_t>, kWatches> watchedRows_;
    std::array<const TShortText*, kWatches> watched_{};
    int32_t ac_ = 0;
    int32_t bz_ = 900;
    TShortText step_{"0"};
    int32_t acShown_ = 0;
    TShortText acText_{"0"};
    std::array<THeldAddress, 64> addresses_{};
};

TRun::TRun(TTable& table, const TWatches& watches, TProtocol& protocol) : table_(table), protocol_(protocol)
{
    for (std::size_t slot = 0; slot < kWatches; ++slot)
        if (watches[slot])
            watchedRows_[slot] = RowOf(*watches[slot]);
}

// False when the command is none, which ends the run after its row. Inline,
// as AppendRow: the step loop is then one function whose machine state can
// stay in registers.
inline bool TRun::Execute(TCell& command)
{
    if (command.op == TOp::Undecoded)
        command.op = Decode(command.text.View());
    // A command and its operand take two rows. bz_ is set only at the end, so a command that
    // throws or is unknown leaves it in place.
    int32_t next = Plus(bz_, 2);
    switch (command.op) {
    case TOp::Mov0:
    case TOp::Mov1: ac_ = Argument(command.op == TOp::Mov1); break;
    case TOp::Add0:
    case TOp::Add1: ac_ = Plus(ac_, Argument(command.op == TOp::Add1)); break;
    case TOp::Sub0:
    case TOp::Sub1: ac_ = Minus(ac_, Argument(command.op == TOp::Sub1)); break;
    case TOp::Jmp: next = Operand(); break;
    case TOp::Cjp: if (ac_ <= 0) next = Operand(); break;
    case TOp::Sto: {
        const TShortText& text = AcText();
        table_.Write(RowOf(Operand()), text, ac_);
        // The write may have moved the cells, so command must not be used from here on.
        Watch();
        break;
    }
    case TOp::Unknown: return false;
    case TOp::Undecoded:
    case TOp::Unsupported: Fail("a command the tight machine does not know:", command.text.View());
    }
    bz_ = next;
    return true;
}

inline void TRun::AppendRow(const TShortText& bz)
{
    static_assert(kWatches == 3, "a row holds three watched texts");
    protocol_.push_back(TRow{step_, bz, AcText(), *watched_[0], *watched_[1], *watched_[2]});
}

void TRun::Go(int32_t maxSteps)
{
    protocol_.clear();
    // One row more than the steps, for the starting row; longer runs let the vector grow.
    protocol_.reserve(static_cast<std::size_t>(std::clamp(maxSteps, 0, 16000)) + 1);
    Watch();
    AppendRow(TShortText());
    TCell* command = &table_.At(RowOf(bz_));
    for (int32_t steps = 0; !command->text.empty() && steps < maxSteps; ++steps) {
        const int32_t at = bz_;
        const bool goesOn = Execute(*command);
        step_.CountUp();
        // The row pairs the address of the command just run with the AC and watched texts it left.
        // An unknown command gets its row too.
        AppendRow(AddressText(at));
        const int32_t row = RowOf(bz_);
        // RowCount covers appended rows only, so reaching a cell stored beyond them ends the run.
        // A negative row passes this test and throws in At.
        if (!goesOn || row >= table_.RowCount())
            return;
        command = &table_.At(row);
    }
}

} // namespace

TShortText::TShortText(std::string_view text)
{
    if (text.size() > kCapacity)
        Fail("a text longer than the tight machine holds:", text);
    std::copy(text.begin(), text.end(), chars_.begin());
    size_ = static_cast<uint8_t>(text.size());
}

TShortText TShortText::OfWord(int32_t word)
{
    TShortText text;
    // The longest word, -2147483648, has 11 characters, so to_chars cannot run out of room.
    text.size_ = static_cast<uint8_t>(std::to_chars(text.chars_.data(), text.chars_.data() + kCapacity, word).ptr
                                      - text.chars_.data());
    return text;
}

void TShortText::CountUp()
{
    // Carries from the right: "199" becomes "200". If all digits were 9, as in "99", the zeros
    // move right and a 1 goes in front: "100".
    for (std::size_t digit = size_; digit-- > 0;) {
        if (chars_[digit] != '9') {
            ++chars_[digit];
            return;
        }
        chars_[digit] = '0';
    }
    if (size_ == kCapacity)
        Fail("a count longer than the tight machine holds:", View());
    std::copy_backward(chars_.begin(), chars_.begin() + size_, chars_.begin() + size_ + 1);
    chars_[0] = '1';
    ++size_;
}

// rowCount_ never exceeds cells_.size(). A cell already stored at the next row by SetCell or Write
// is overwritten here.
void TTable::AppendRow(std::string_view text)
{
    // A load appends row after row: the array grows by its own measure.
    if (static_cast<std::size_t>(rowCount_) == cells_.size())
        cells_.push_back(TCell{TShortText(text)});
    else
        SetCell(rowCount_, text);
    ++rowCount_;
}

void TTable::SetCell(int32_t row, std::string_view text)
{
    Reach(row);
    // A whole new cell also drops the command and number worked out from the old text.
    cells_[static_cast<std::size_t>(row)] = TCell{TShortText(text)};
}

void TTable::Write(int32_t row, const TShortText& text, int32_t word)
{
    Reach(row);
    // The known word saves parsing the text later, while Undecoded makes an overwritten command be
    // decoded again. The text must not lie in cells_, which Reach may move; the run passes its own
    // acText_.
    cells_[static_cast<std::size_t>(row)] = TCell{text, TOp::Undecoded, true, word};
}

TCell& TTable::Beyond(int32_t row)
{
    if (row < 0)
        Fail("a negative row:", std::to_string(row));
    // One cell stands for all these rows, so callers must not change it.
    return empty_;
}

void TTable::Reach(int32_t row)
{
    if (row < 0 || row > kHighestRow)
        Fail("a row beyond the tight machine's table:", std::to_string(row));
    if (static_cast<std::size_t>(row) >= cells_.size())
        cells_.resize(static_cast<std::size_t>(row) + 1);
}

void Run(TTable& table, const TWatches& watches, int32_t maxSteps, TProtocol& protocol)
{
    // AC, BZ and the step count start anew with each call, but the table keeps what earlier runs
    // wrote.
    TRun(table, watches, protocol).Go(maxSteps);
}

} // namespace tight
