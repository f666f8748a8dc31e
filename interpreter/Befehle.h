#pragma once

#include <array>
#include <string>
#include <string_view>

// The fifteen commands of the machine and the result for a text that is none.
enum class TBefehl {
    bfUnbekannt,
    bfMov0, bfMov1, bfAdd0, bfAdd1, bfSub0, bfSub1, bfMul0, bfMul1,
    bfDiv0, bfDiv1, bfJmp, bfCjp, bfSto, bfSet0, bfSet1,
};

// The number of commands: the last one's value, as the commands count from 1.
inline constexpr std::size_t kBefehlCount = static_cast<std::size_t>(TBefehl::bfSet1);

// What a command does; the run has one case per operation.
enum class TOperation { Mov, Add, Sub, Mul, Div, Jmp, Cjp, Sto, Set };

// How the operand cell is used: as the value itself or as the address of it.
enum class TModus { Wert, Adresse };

struct TBefehlInfo {
    TBefehl Befehl;
    std::string_view Text;
    TOperation Operation;
    TModus Modus;
    std::string_view Written; // the text SET writes; empty otherwise
};

// The command table, in the order the names stand in BefehlsListe and in
// the order of TBefehl: BefehlInfo finds a command's entry by its value.
inline constexpr std::array kBefehle = std::to_array<TBefehlInfo>({
    {TBefehl::bfMov0, "MOV 0", TOperation::Mov, TModus::Wert, ""},
    {TBefehl::bfMov1, "MOV 1", TOperation::Mov, TModus::Adresse, ""},
    {TBefehl::bfAdd0, "ADD 0", TOperation::Add, TModus::Wert, ""},
    {TBefehl::bfAdd1, "ADD 1", TOperation::Add, TModus::Adresse, ""},
    {TBefehl::bfSub0, "SUB 0", TOperation::Sub, TModus::Wert, ""},
    {TBefehl::bfSub1, "SUB 1", TOperation::Sub, TModus::Adresse, ""},
    {TBefehl::bfMul0, "MUL 0", TOperation::Mul, TModus::Wert, ""},
    {TBefehl::bfMul1, "MUL 1", TOperation::Mul, TModus::Adresse, ""},
    {TBefehl::bfDiv0, "DIV 0", TOperation::Div, TModus::Wert, ""},
    {TBefehl::bfDiv1, "DIV 1", TOperation::Div, TModus::Adresse, ""},
    {TBefehl::bfJmp, "JMP", TOperation::Jmp, TModus::Adresse, ""},
    {TBefehl::bfCjp, "CJP", TOperation::Cjp, TModus::Adresse, ""},
    {TBefehl::bfSto, "STO", TOperation::Sto, TModus::Adresse, ""},
    {TBefehl::bfSet0, "SET 0", TOperation::Set, TModus::Adresse, "0"},
    {TBefehl::bfSet1, "SET 1", TOperation::Set, TModus::Adresse, "1"},
});

static_assert(kBefehle.size() == kBefehlCount, "kBefehle holds one entry per command of TBefehl");

// The place (from 0) of the first entry that does not stand at its command's
// value - 1; the table's size when all do.
consteval std::size_t FirstMisplacedBefehl()
{
    for (std::size_t i = 0; i < kBefehle.size(); ++i)
        if (static_cast<std::size_t>(kBefehle[i].Befehl) != i + 1)
            return i;
    return kBefehle.size();
}
static_assert(FirstMisplacedBefehl() == kBefehle.size(), "each entry of kBefehle stands at its command's place");

// The length of BefehlsListe: the names one after the other.
consteval std::size_t BefehlsListeLength()
{
    std::size_t length = 0;
    for (const TBefehlInfo& info : kBefehle)
        length += info.Text.size();
    return length;
}

// "MOV 0MOV 1ADD 0...SET 1": the command names one after the other.
const std::string& BefehlsListe();

// Position (from 1) of the first occurrence of the upper-cased text in
// BefehlsListe, 0 when it does not occur.
std::size_t PositionInBefehlsListe(std::string_view upperText);

// The command whose name begins at the text's position, or bfUnbekannt.
TBefehl BefehlErkennen(std::string_view text);

// Looked up every step: inline.
inline const TBefehlInfo& BefehlInfo(TBefehl befehl)
{
    return kBefehle[static_cast<std::size_t>(befehl) - 1];
}
