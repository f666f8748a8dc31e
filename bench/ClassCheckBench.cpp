// Checking a class: 30 hand-ins, each loaded from its file and run against
// a task of 10 cases, and the class report made; and reading a task with a
// case of 200000 cells. Run by hand:
//   build/bench/kelvaro_class_bench

#include "TestFiles.h"

#include "task/Bericht.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sum of 1 to n (n in 931, the sum in 933), about seven steps per number.
const std::vector<std::string> kSolution = {"SET 0", "933", "MOV 1", "931", "CJP", "916", "ADD 1", "933", "STO",
                                            "933", "MOV 1", "931", "SUB 0", "1", "STO", "931", "JMP", "902"};

std::string ProgramFile(std::vector<std::string> lines)
{
    std::string bytes = "Inhalt\r\n";
    lines.resize(40);
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::string TaskOfTenCases()
{
    std::string task = "titel = \"Summe 1 bis n\"\nschritte = 1000\n";
    for (int n = 1; n <= 100; n += 11)
        task += "[[fall]]\nvorher = { 931 = " + std::to_string(n) + " }\nnachher = { 933 = " + std::to_string(n * (n + 1) / 2)
                + ", 931 = 0 }\n";
    return task;
}

// 30 hand-ins: most right, some adding the wrong cell, some looping forever.
std::vector<std::string> WriteHandIns(const fs::path& folder)
{
    fs::create_directories(folder);
    std::vector<std::string> paths;
    for (int pupil = 0; pupil < 30; ++pupil) {
        std::vector<std::string> lines = kSolution;
        if (pupil % 5 == 1)
            lines[7] = "931";
        if (pupil % 7 == 2)
            lines[5] = "902";
        paths.push_back((folder / ("schueler" + std::to_string(pupil) + ".asm")).string());
        WriteBytes(paths.back(), ProgramFile(lines));
    }
    return paths;
}

void BM_Check30HandInsAgainst10Cases(benchmark::State& state)
{
    const std::vector<std::string> handIns = WriteHandIns(fs::temp_directory_path() / "kelvaro-class-bench");
    const TAufgabe aufgabe = AufgabeAusText(TaskOfTenCases(), "summe.aufgabe");
    for (auto _ : state) {
        std::vector<TAbgabe> abgaben;
        for (const std::string& path : handIns)
            abgaben.push_back(AbgabePruefen(path, aufgabe));
        benchmark::DoNotOptimize(CsvText(BerichtTabelle(aufgabe, abgaben)));
    }
}
BENCHMARK(BM_Check30HandInsAgainst10Cases)->Unit(benchmark::kMillisecond);

// A task whose one case sets 200000 cells: reading it stays near linear.
void BM_ReadCaseOf200000Cells(benchmark::State& state)
{
    std::string task = "titel = \"Viele Zellen\"\n[[fall]]\nnachher = { AC = 0 }\n[fall.vorher]\n";
    for (int cell = 900; cell < 900 + 200000; ++cell)
        task += std::to_string(cell) + " = " + std::to_string(cell % 100) + "\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(AufgabeAusText(task, "viele.aufgabe"));
}
BENCHMARK(BM_ReadCaseOf200000Cells)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
