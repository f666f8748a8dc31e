// Checking a program against a task's cases.

#include "TestSupport.h"

#include "base/Cp1252.h"
#include "model/table/PrgTable.h"
#include "task/Pruefung.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

// 952 := [950] + [951] in three steps.
const std::vector<std::string> kSumme = {"MOV 1", "950", "ADD 1", "951", "STO", "952", ""};

// One row of the table below: the program's cells, the task's case tables and the finding they
// must lead to. There is no separate flag for pass or fail, since the test derives it from the
// finding.
struct CheckCase {
    const char* name;
    std::vector<std::string> program;
    std::string tomlCases; // [[fall]] tables; the task's limit is 20 steps
    std::string befund;    // UTF-8
};

class Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Check, GivesTheFindingOfTheCase)
{
    const CheckCase& c = GetParam();
    TPrgTable table;
    LoadCells(table, c.program);
    // The title and the step limit must come before the row's tables, because in TOML a key
    // written after a table header belongs to that table.
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\nschritte = 20\n" + c.tomlCases, "t.aufgabe");
    // at(0) throws when the text yields no case, so a row that is read wrongly fails instead of
    // reading past the end.
    const TFallErgebnis ergebnis = FallPruefen(table, aufgabe, aufgabe.Faelle.at(0));
    // The finding comes in Windows-1252 while the expected text is UTF-8. Without the conversion
    // each row with „ “ or an umlaut would differ.
    EXPECT_EQ(Cp1252ToUtf8(Befund(ergebnis)), c.befund);
    // Ties the verdict to the text: a case counts as passed exactly when its finding reads
    // "bestanden", so the two cannot drift apart.
    EXPECT_EQ(ergebnis.Bestanden(), c.befund == "bestanden");
}

// Programs start at address 900 and a command with its operand takes two cells, so JMP 900 jumps
// to itself until the limit. MOV 0 loads the operand itself, MOV 1 the cell it names. In
// FirstDifferenceInFileOrder both expectations are wrong (3 steps, 952 = 7), and the one written
// first is reported. $0A equals the number 10, but the quoted "07" does not equal 7. -2147483648 /
// -1 would be 2147483648, one more than 32 bits hold, hence the overflow. An expected error text
// needs to match only the beginning of the actual one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Check,
    ::testing::Values(
        CheckCase{"Passes", kSumme, "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7, AC = 7, Schritte = 3 }",
                  "bestanden"},
        CheckCase{"CellDiffers", {"MOV 1", "950", "SUB 1", "951", "STO", "952", ""},
                  "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }", "952: erwartet „7“, erhalten „-1“"},
        CheckCase{"FirstDifferenceInFileOrder", kSumme,
                  "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { Schritte = 2, 952 = 8 }",
                  "Schritte: erwartet „2“, erhalten „3“"},
        CheckCase{"AcDiffers", kSumme, "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7, AC = 0 }",
                  "AC: erwartet „0“, erhalten „7“"},
        CheckCase{"EmptyCellIsNoNumber", kSumme, "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 953 = 7 }",
                  "953: erwartet „7“, erhalten „“"},
        CheckCase{"NumberComparedAsNumber", kSumme,
                  "[[fall]]\nvorher = { 950 = 3, 951 = 4, 960 = \"$0A\" }\nnachher = { 960 = 10 }", "bestanden"},
        CheckCase{"TextComparedExactly", kSumme,
                  "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = \"07\" }", "952: erwartet „07“, erhalten „7“"},
        CheckCase{"TextInACell", kSumme, "[[fall]]\nvorher = { 950 = 3, 951 = \"x\" }\nnachher = { 952 = 7 }",
                  "Fehler: 'x' ist kein gültiger Integerwert."},
        CheckCase{"ErrorGetsTheErrorBoxText", {"MOV 0", "5", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = 0 }\nnachher = { AC = 5 }", "Fehler: Division durch Null."},
        CheckCase{"ExpectedErrorPasses", {"MOV 0", "5", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = 0 }\nfehler = true\nnachher = { AC = 5 }", "bestanden"},
        CheckCase{"ExpectedErrorStillChecksCells", {"MOV 0", "5", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = 0 }\nfehler = true\nnachher = { AC = 6 }", "AC: erwartet „6“, erhalten „5“"},
        CheckCase{"ExpectedErrorByItsText", {"MOV 0", "5", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = 0 }\nfehler = \"Division durch Null\"", "bestanden"},
        CheckCase{"ExpectedErrorByTheBeginningOfItsText", kSumme,
                  "[[fall]]\nvorher = { 950 = 3, 951 = \"x\" }\nfehler = \"'x' ist kein gültiger\"", "bestanden"},
        CheckCase{"ExpectedErrorWithAnUmlaut", {"MOV 0", "-2147483648", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = -1 }\nfehler = \"Integerüberlauf\"", "bestanden"},
        CheckCase{"AnotherErrorThanExpected", {"MOV 0", "5", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = \"5 \" }\nfehler = \"Division durch Null\"",
                  "Fehler: erwartet „Division durch Null“, erhalten „'5 ' ist kein gültiger Integerwert.“"},
        CheckCase{"AnotherErrorWithTheCellsRight", {"MOV 0", "5", "DIV 1", "950", ""},
                  "[[fall]]\nvorher = { 950 = 0 }\nfehler = \"Integerüberlauf\"\nnachher = { AC = 5 }",
                  "Fehler: erwartet „Integerüberlauf“, erhalten „Division durch Null.“"},
        CheckCase{"ExpectedErrorTextMissing", kSumme, "[[fall]]\nvorher = { 950 = 1, 951 = 1 }\nfehler = \"Division\"",
                  "kein Fehler, obwohl einer erwartet war"},
        CheckCase{"ExpectedErrorMissing", kSumme, "[[fall]]\nvorher = { 950 = 1, 951 = 1 }\nfehler = true",
                  "kein Fehler, obwohl einer erwartet war"},
        CheckCase{"EndlessLoop", {"JMP", "900"}, "[[fall]]\nnachher = { AC = 0 }", "Begrenzer erreicht"},
        CheckCase{"EndlessLoopWhenAnErrorIsExpected", {"JMP", "900"}, "[[fall]]\nfehler = true", "Begrenzer erreicht"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckRun, LeavesThePupilsTableAlone)
{
    TPrgTable table;
    LoadCells(table, kSumme);
    // The second case sets only 951, so it needs this 100: 100 + 1 = 101. Had the first case's 950
    // = 3 been left behind, the result would be 4.
    table.SetCell(1, RowOf(950), "100");
    const TPrgTable before = table;
    const TAufgabe aufgabe = AufgabeAusText(
        "titel = \"t\"\n[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
        "[[fall]]\nvorher = { 951 = 1 }\nnachher = { 952 = 101 }\n",
        "t.aufgabe");
    const std::vector<TFallErgebnis> ergebnisse = AufgabePruefen(table, aufgabe);
    // An ASSERT, because the lines below index both results.
    ASSERT_EQ(ergebnisse.size(), 2u);
    // Each case starts from the pupil's table, not from the case before it.
    EXPECT_TRUE(ergebnisse[0].Bestanden());
    EXPECT_TRUE(ergebnisse[1].Bestanden()) << Befund(ergebnisse[1]);
    // Spans the program from 900 on, the inputs 950 and 951 and the result cell 952, so both a
    // leaked input and a leaked result would show.
    for (int32_t address = 899; address < 960; ++address)
        EXPECT_EQ(table.GetCell(1, RowOf(address)), before.GetCell(1, RowOf(address))) << address;
    // Running the cases must not add rows to the pupil's table either.
    EXPECT_EQ(table.RowCount(), before.RowCount());
    EXPECT_EQ(Cp1252ToUtf8(Zusammenfassung(ergebnisse)), "2 von 2 Fällen bestanden");
}

TEST(CheckRun, LimitIsTheTasksSchritte)
{
    // Three steps, the last of which runs past the table's end.
    TPrgTable table;
    // The jumps lead from 900 to 902 and on to 904, where MOV 0 sets AC to 1.
    LoadCells(table, {"JMP", "902", "JMP", "904", "MOV 0", "1"});
    // Both sides of the limit: with 2 the MOV is never reached, with 3 the program ends on its
    // last permitted step, which still counts as finished.
    for (const auto& [schritte, befund] : {std::pair{2, "Begrenzer erreicht"}, std::pair{3, "bestanden"}}) {
        const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\nschritte = " + std::to_string(schritte)
                                                    + "\n[[fall]]\nnachher = { AC = 1 }\n",
                                                "t.aufgabe");
        // No conversion here, as both findings are plain ASCII.
        EXPECT_EQ(Befund(FallPruefen(table, aufgabe, aufgabe.Faelle.at(0))), befund) << schritte;
    }
}

} // namespace
