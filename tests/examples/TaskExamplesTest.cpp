// The example tasks: each parses, its solution passes every case, and the
// program a pupil starts from does not.

#include "model/Editing.h"
#include "model/PrgTable.h"
#include "model/ProgramFile.h"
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

} // namespace
