#pragma once

// One table of command texts: what BefehlErkennen gives, and
// whether the program check lets the text pass (it occurs somewhere in
// BefehlsListe). Used by the recognition and the check suites.

#include "interpreter/Befehle.h"

#include <string>
#include <vector>

namespace coretest {

struct RecognitionCase {
    const char* name; // test name part
    std::string text;
    TBefehl befehl;
    bool passesCheck;
};

inline const std::string kListe = "MOV 0MOV 1ADD 0ADD 1SUB 0SUB 1MUL 0MUL 1DIV 0DIV 1JMPCJPSTOSET 0SET 1";

inline std::vector<RecognitionCase> RecognitionCases()
{
    using B = TBefehl;
    return {
        // The fifteen exact names, upper case.
        {"Mov0", "MOV 0", B::bfMov0, true},
        {"Mov1", "MOV 1", B::bfMov1, true},
        {"Add0", "ADD 0", B::bfAdd0, true},
        {"Add1", "ADD 1", B::bfAdd1, true},
        {"Sub0", "SUB 0", B::bfSub0, true},
        {"Sub1", "SUB 1", B::bfSub1, true},
        {"Mul0", "MUL 0", B::bfMul0, true},
        {"Mul1", "MUL 1", B::bfMul1, true},
        {"Div0", "DIV 0", B::bfDiv0, true},
        {"Div1", "DIV 1", B::bfDiv1, true},
        {"Jmp", "JMP", B::bfJmp, true},
        {"Cjp", "CJP", B::bfCjp, true},
        {"Sto", "STO", B::bfSto, true},
        {"Set0", "SET 0", B::bfSet0, true},
        {"Set1", "SET 1", B::bfSet1, true},
        // Mixed and lower case.
        {"mov0_lower", "mov 0", B::bfMov0, true},
        {"Mov0_mixed", "Mov 0", B::bfMov0, true},
        {"mov1_lower", "mov 1", B::bfMov1, true},
        {"Mov1_mixed", "Mov 1", B::bfMov1, true},
        {"aDd1_mixed", "aDd 1", B::bfAdd1, true},
        {"sub0_lower", "sub 0", B::bfSub0, true},
        {"mUl1_mixed", "mUl 1", B::bfMul1, true},
        {"div1_lower", "div 1", B::bfDiv1, true},
        {"jmp_lower", "jmp", B::bfJmp, true},
        {"cJp_mixed", "cJp", B::bfCjp, true},
        {"Sto_mixed", "Sto", B::bfSto, true},
        {"set0_lower", "set 0", B::bfSet0, true},
        {"sEt1_mixed", "sEt 1", B::bfSet1, true},
        // Beginnings of names that do not occur earlier in the string.
        {"M", "M", B::bfMov0, true},
        {"MO", "MO", B::bfMov0, true},
        {"MOV", "MOV", B::bfMov0, true},
        {"MOV_blank", "MOV ", B::bfMov0, true},
        {"mo_lower", "mo", B::bfMov0, true},
        {"A", "A", B::bfAdd0, true},
        {"AD", "AD", B::bfAdd0, true},
        {"ADD", "ADD", B::bfAdd0, true},
        {"ADD_blank", "ADD ", B::bfAdd0, true},
        {"S", "S", B::bfSub0, true},
        {"SU", "SU", B::bfSub0, true},
        {"SUB", "SUB", B::bfSub0, true},
        {"SUB_blank", "SUB ", B::bfSub0, true},
        {"MU", "MU", B::bfMul0, true},
        {"MUL", "MUL", B::bfMul0, true},
        {"MUL_blank", "MUL ", B::bfMul0, true},
        {"DI", "DI", B::bfDiv0, true},
        {"DIV", "DIV", B::bfDiv0, true},
        {"DIV_blank", "DIV ", B::bfDiv0, true},
        {"J", "J", B::bfJmp, true},
        {"JM", "JM", B::bfJmp, true},
        {"C", "C", B::bfCjp, true},
        {"CJ", "CJ", B::bfCjp, true},
        {"ST", "ST", B::bfSto, true},
        {"SE", "SE", B::bfSet0, true},
        {"SET", "SET", B::bfSet0, true},
        {"SET_blank", "SET ", B::bfSet0, true},
        // Texts that run on into the following names.
        {"JMPCJP", "JMPCJP", B::bfJmp, true},
        {"STOSET0", "STOSET 0", B::bfSto, true},
        {"MOV0MOV1", "MOV 0MOV 1", B::bfMov0, true},
        {"MOV1A", "MOV 1A", B::bfMov1, true},
        {"CJPSTO", "cjpsto", B::bfCjp, true},
        {"DIV1JMP", "DIV 1JMP", B::bfDiv1, true},
        {"WholeListe", kListe, B::bfMov0, true},
        // Pieces of the string that begin inside a name: the check lets them
        // pass, the run does not recognise them.
        {"Digit0", "0", B::bfUnbekannt, true},
        {"Digit1", "1", B::bfUnbekannt, true},
        {"D", "D", B::bfUnbekannt, true},
        {"T", "T", B::bfUnbekannt, true},
        {"O", "O", B::bfUnbekannt, true},
        {"V", "V", B::bfUnbekannt, true},
        {"P", "P", B::bfUnbekannt, true},
        {"Blank", " ", B::bfUnbekannt, true},
        {"OV0", "OV 0", B::bfUnbekannt, true},
        {"OV0M", "OV 0M", B::bfUnbekannt, true},
        {"ov0m_lower", "ov 0m", B::bfUnbekannt, true},
        {"Zero_MOV", "0MOV", B::bfUnbekannt, true},
        {"One_JMP", "1JMP", B::bfUnbekannt, true},
        {"MPCJP", "MPCJP", B::bfUnbekannt, true},
        {"PCJ", "PCJ", B::bfUnbekannt, true},
        {"TOSET", "TOSET", B::bfUnbekannt, true},
        {"ET1", "ET 1", B::bfUnbekannt, true},
        {"Blank1", " 1", B::bfUnbekannt, true},
        {"ListeWithoutFirstChar", kListe.substr(1), B::bfUnbekannt, true},
        // Texts that are no piece of the string: neither recognised nor passed.
        {"MOV0_trailing_blank", "MOV 0 ", B::bfUnbekannt, false},
        {"JMP_leading_blank", " JMP", B::bfUnbekannt, false},
        {"MOV0_leading_blank", " MOV 0", B::bfUnbekannt, false},
        {"MOV_two_blanks", "MOV  0", B::bfUnbekannt, false},
        {"MOV0_no_blank", "MOV0", B::bfUnbekannt, false},
        {"JMP_tab", "JMP\t", B::bfUnbekannt, false},
        {"HALT", "HALT", B::bfUnbekannt, false},
        {"SET2", "SET 2", B::bfUnbekannt, false},
        {"Five", "5", B::bfUnbekannt, false},
        {"Number900", "900", B::bfUnbekannt, false},
        {"NOP", "NOP", B::bfUnbekannt, false},
        {"Inhalt", "Inhalt", B::bfUnbekannt, false},
        {"Umlaut_A", "\xC4" "DD 0", B::bfUnbekannt, false},   // "ÄDD 0": Ä is no a..z letter
        {"Sharp_s", "\xDF", B::bfUnbekannt, false},
        {"NUL_inside", std::string("JM\0P", 4), B::bfUnbekannt, false},
        {"ListeTooLong", kListe + "X", B::bfUnbekannt, false}, // 70 characters
        {"ListeTwice", kListe + kListe, B::bfUnbekannt, false},
    };
}

} // namespace coretest
