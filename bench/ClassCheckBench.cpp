// Checking a class: 30 hand-ins, each loaded from its file and run against
// a task of 10 cases, and the class report made; the same against 5 fixed
// and 20 random cases with forbidden commands, the task read and its model
// solution run each time; and reading a task with a case of 200000 cells.
// Run by hand:
//   build/bench/kelvaro_class_bench

#include "TestFiles.h"

#include "task/Bericht.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sum of 1 to n (n in 931, the sum in 933), about seven steps per number;
// it ends at the empty cell 918 that CJP jumps to.
const std::vector<std::string> kSolution = {"SET 0", "933",   "MOV 1", "931",   "CJP", "918", "ADD 1", "933", "STO",
                                            "933",   "MOV 1", "931",   "SUB 0", "1",   "STO", "931",   "JMP", "902"};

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

// The task file beside its model solution: 5 fixed cases, 20 random ones,
// MUL forbidden, so every step of every run is looked at.
std::string WriteRandomTask(const fs::path& folder)
{
    WriteBytes((folder / "muster.asm").string(), ProgramFile(kSolution));
    std::string task =
        "titel = \"Summe 1 bis n\"\nschritte = 1000\nloesung = \"muster.asm\"\nverboten = [\"MUL 0\", \"MUL 1\"]\n";
    for (int n = 1; n <= 100; n += 22)
        task += "[[fall]]\nvorher = { 931 = " + std::to_string(n)
            + " }\nnachher = { 933 = " + std::to_string(n * (n + 1) / 2) + " }\n";
    task += "[zufall]\nanzahl = 20\nvorher = { 931 = [1, 100] }\nvergleich = [\"933\", \"931\", \"Schritte\"]\n";
    const std::string path = (folder / "zufall.aufgabe").string();
    WriteBytes(path, task);
    return path;
}

void BM_Check30HandInsAgainst5FixedAnd20RandomCases(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / "kelvaro-class-bench";
    const std::vector<std::string> handIns = WriteHandIns(folder);
    const std::string task = WriteRandomTask(folder);
    double faelle = 0;
    for (auto _ : state) {
        const TAufgabe aufgabe = AufgabeLesen(task);
        std::vector<TAbgabe> abgaben;
        for (const std::string& path : handIns)
            abgaben.push_back(AbgabePruefen(path, aufgabe));
        benchmark::DoNotOptimize(BerichtJson(aufgabe, abgaben));
        faelle += double(handIns.size() * aufgabe.Faelle.size());
    }
    // The hand-ins' case runs a second, beside the time of the whole class.
    state.counters["Faelle"] = benchmark::Counter(faelle, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Check30HandInsAgainst5FixedAnd20RandomCases)->Unit(benchmark::kMillisecond);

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
