/*
 * Runs the example programs of one directory and compares chosen cells with the results listed in
 * kRuns. For each entry the file is loaded into a table, the changed inputs are written over it,
 * and the run is made with or without a limit before cells and protocol rows are checked. Two more
 * tests use the same loading: one goes through the directory and wants CR LF line ends, an empty
 * PrgCheck and an entry in kRuns for each .asm file, the other wants a division by zero to throw.
 */
#include "TestFiles.h"

#include "interpreter/Ablauf.h"
#include "interpreter/PrgCheck.h"
#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using TCells = std::vector<std::pair<int32_t, std::string>>;

const fs::path kExamples = KELVARO_EXAMPLES_DIR;

std::ptrdiff_t CrLfCount(const std::string& bytes)
{
    std::ptrdiff_t count = 0;
    // Going on two bytes after a hit steps over the pair just counted: "\r\n\r\n" is hit at 0 and
    // 2 and gives 2.
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++count;
    return count;
}

TPrgTable Loaded(const std::string& name)
{
    TPrgTable table;
    LoadProgram(table, (kExamples / name).string());
    return table;
}

void Put(TPrgTable& table, const TCells& cells)
{
    // Row 0 stands for address 899, so the input at 931 goes to row 32. Cells not listed keep what
    // the file gave them.
    for (const auto& [address, text] : cells)
        table.SetCell(1, address - 899, text);
}

// An example with some inputs changed, and what its run leaves in the table.
struct ExampleRun {
    std::string file;
    TCells inputs;
    TCells results;
    std::optional<int32_t> limit = std::nullopt;
};

void PrintTo(const ExampleRun& run, std::ostream* out)
{
    *out << run.file << " with " << run.inputs.size() << " inputs changed";
}

// An address may be listed with the value it has to end with, not only with a result. 13! is
// 6227020800, which less 2^32 leaves 1932053504. The endless loop counts once in three steps: 33
// after 100 steps, 5333 after 16000.
const std::vector<ExampleRun> kRuns = {
    {"summe_1_bis_n.asm", {}, {{933, "55"}, {931, "0"}}},
    {"summe_1_bis_n.asm", {{931, "100"}}, {{933, "5050"}}},
    {"summe_1_bis_n.asm", {{931, "0"}}, {{933, "0"}}},
    {"fakultaet.asm", {}, {{933, "120"}, {931, "0"}}},
    {"fakultaet.asm", {{931, "0"}}, {{933, "1"}}},
    {"fakultaet.asm", {{931, "12"}}, {{933, "479001600"}}},
    {"fakultaet.asm", {{931, "13"}}, {{933, "1932053504"}}}, // the accumulator wraps
    {"maximum.asm", {}, {{935, "42"}, {931, "17"}, {933, "42"}}},
    {"maximum.asm", {{931, "42"}, {933, "17"}}, {{935, "42"}}},
    {"maximum.asm", {{931, "7"}, {933, "7"}}, {{935, "7"}}},
    {"maximum.asm", {{931, "-5"}, {933, "-9"}}, {{935, "-5"}}},
    {"countdown.asm", {}, {{931, "0"}}},
    {"countdown.asm", {{931, "-3"}}, {{931, "-3"}}},
    {"multiplikation.asm", {}, {{935, "42"}, {933, "0"}}},
    {"multiplikation.asm", {{933, "0"}}, {{935, "0"}}},
    {"multiplikation.asm", {{931, "-4"}, {933, "3"}}, {{935, "-12"}}},
    {"division_mit_rest.asm", {}, {{935, "9"}, {937, "2"}}},
    {"division_mit_rest.asm", {{931, "-47"}}, {{935, "-9"}, {937, "-2"}}},
    {"endlosschleife.asm", {}, {{931, "33"}}, 100},
    {"endlosschleife.asm", {}, {{931, "5333"}}},
};

class ExampleRunTest : public testing::TestWithParam<ExampleRun> {};

TEST_P(ExampleRunTest, LeavesItsResultInTheTable)
{
    const ExampleRun& run = GetParam();
    TPrgTable table = Loaded(run.file);
    Put(table, run.inputs);
    TAblaufSettings settings;
    settings.Begrenzer = run.limit.has_value();
    settings.Grenze = run.limit.value_or(settings.Grenze);
    TAblaufProtokoll protokoll;
    AblaufStarten(table, settings, protokoll);
    for (const auto& [address, text] : run.results)
        EXPECT_EQ(table.GetCell(1, address - 899), text) << "cell " << address;
    // Only this example may use up its steps. The others must stay below the maximum, or a run
    // that was cut off could pass with cells that happen to be right.
    const bool endless = run.file == "endlosschleife.asm";
    const std::size_t stepRows = protokoll.Rows().size() - 1;
    if (endless)
        EXPECT_EQ(stepRows, std::size_t(settings.MaxSchritte()));
    else
        EXPECT_LT(stepRows, std::size_t(settings.MaxSchritte())) << "ends by itself";
}

// Several entries share a file, so the index keeps the test names distinct: the first one becomes
// summe_1_bis_n_0.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleRunTest, testing::ValuesIn(kRuns), [](const auto& info) {
    return fs::path(info.param.file).stem().string() + "_" + std::to_string(info.index);
});

TEST(ExampleFiles, AreProgramFilesWithKnownCommandsOnly)
{
    std::set<std::string> covered;
    for (const ExampleRun& run : kRuns)
        covered.insert(run.file);
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".asm")
            continue;
        const std::string name = entry.path().filename().string();
        found.insert(name);
        const std::string bytes = ReadBytes(entry.path().string());
        EXPECT_EQ(bytes.rfind("Inhalt\r\n", 0), 0u) << name;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
        const auto lineEnds = std::count(bytes.begin(), bytes.end(), '\n');
        EXPECT_EQ(CrLfCount(bytes), lineEnds) << name << ": every line ends with CR LF";
        // With as many pairs as LF and as many CR as LF, no CR and no LF can stand alone.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), lineEnds) << name << ": no other CR";
        EXPECT_TRUE(PrgCheck(Loaded(name)).empty()) << name;
    }
    EXPECT_EQ(found, covered) << "every example has a run above";
}

TEST(ExampleFiles, DivisionByZeroStopsWithItsError)
{
    TPrgTable table = Loaded("division_mit_rest.asm");
    Put(table, {{933, "0"}});
    TAblaufProtokoll protokoll;
    EXPECT_THROW(AblaufStarten(table, TAblaufSettings{}, protokoll), KelvaroError);
    EXPECT_EQ(protokoll.Rows().size(), 2u) << "the starting row and the MOV before the division";
}

} // namespace
