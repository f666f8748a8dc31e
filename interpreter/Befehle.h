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

// What a command does; the run has one case per operation.
enum class TOperation { Mov, Add, Sub, Mul, Div, Jmp, Cjp, Sto, Set };

// How the operand cell is used: as the value itself or as the address of it.
enum class TModus { Wert, Adresse };

struct TBefehlInfo {
    TBefehl befehl;
    std::string_view text;
    TOperation operation;
    TModus modus;
    std::string_view geschrieben; // the text SET writes; empty otherwise
};

// The command table, in the order the names stand in BefehlsListe.
inline constexpr std::array<TBefehlInfo, 15> kBefehle = {{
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
}};

// "MOV 0MOV 1ADD 0...SET 1": the command names one after the other.
const std::string& BefehlsListe();

// Position (from 1) of the first occurrence of the upper-cased text in
// BefehlsListe, 0 when it does not occur.
std::size_t PositionInBefehlsListe(const std::string& upperText);

// The command whose name begins at the text's position, or bfUnbekannt.
TBefehl BefehlErkennen(const std::string& text);

const TBefehlInfo& BefehlInfo(TBefehl befehl);
