// The example tasks: each parses, its solution passes every case, and the
// program a pupil starts from does not.

#include "TestSupport.h"

#include "base/Cp1252.h"
#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "task/Aufgabe.h"
#include "task/Pruefung.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = KELVARO_EXAMPLES_DIR;

TPrgTable Loaded(const fs::path& path)
{
    TPrgTable table;
    LabelAddresses(table);
    LoadProgram(table, path.string());
    return table;
}

bool AllPass(const std::vector<TFallErgebnis>& ergebnisse)
{
    return std::all_of(ergebnisse.begin(), ergebnisse.end(), [](const TFallErgebnis& e) { return e.Bestanden(); });
}

TEST(ExampleTasks, SolutionsPassAndTemplatesDoNot)
{
    const std::pair<const char*, const char*> tasks[] = {
        {"aufgaben/summe.aufgabe", "aufgaben/summe-loesung.asm"},
        {"aufgaben/division.aufgabe", "division_mit_rest.asm"},
    };
    for (const auto& [task, solution] : tasks) {
        SCOPED_TRACE(task);
        const TAufgabe aufgabe = AufgabeLesen((kExamples / task).string());
        ASSERT_TRUE(aufgabe.Vorlage);
        EXPECT_TRUE(AllPass(AufgabePruefen(Loaded(kExamples / solution), aufgabe)));
        EXPECT_FALSE(AllPass(AufgabePruefen(Loaded(*aufgabe.Vorlage), aufgabe)));
    }
}

// A hand-in that stops on another error than the division by zero the
// last case asks for does not pass it.
TEST(ExampleTasks, DivisionByZeroCaseWantsThatError)
{
    TPrgTable table;
    coretest::LoadCells(table, {"MOV 1", "904", "DIV 1", "933", "5 "});
    const TAufgabe aufgabe = AufgabeLesen((kExamples / "aufgaben/division.aufgabe").string());
    const TFallErgebnis ergebnis = FallPruefen(table, aufgabe, aufgabe.Faelle.back());
    EXPECT_EQ(Cp1252ToUtf8(Befund(ergebnis)),
              "Fehler: erwartet „Division durch Null“, erhalten „'5 ' ist kein gültiger Integerwert.“");
}

} // namespace

namespace {

// The task with random cases: its model solution passes every case, the
// fixed and the drawn; a hand-in with MUL passes none.
TEST(ExampleTasks, RandomCasesTaskFailsTheHandInThatUsesMul)
{
    const TAufgabe aufgabe = AufgabeLesen((kExamples / "aufgaben/produkt.aufgabe").string());
    ASSERT_EQ(aufgabe.Faelle.size(), 23u);
    EXPECT_TRUE(AllPass(AufgabePruefen(Loaded(*aufgabe.Loesung), aufgabe)));
    const std::vector<TFallErgebnis> mul = AufgabePruefen(Loaded(kExamples / "aufgaben/produkt-abgabe.asm"), aufgabe);
    EXPECT_TRUE(std::none_of(mul.begin(), mul.end(), [](const TFallErgebnis& e) { return e.Bestanden(); }));
    EXPECT_EQ(Cp1252ToUtf8(Befund(mul.front())), "verbotener Befehl MUL 1 in HS 902");
}

} // namespace
