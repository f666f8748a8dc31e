// Prints what kelvaro-run costs as a whole process: wall time, CPU time and
// peak memory, the median and the fastest of several runs, for
//   - the 16000-step "JMP 900" loop with three watched cells, and
//   - the same loop at the head of a program of 1,000,000 lines, which adds
//     the load of a large file.
// Beside each, the tight runner, a reference written only to compare
// against, which must print the very same bytes, with kelvaro-run's ratio
// to it; and the same bytes merely copied to the output by cat: the floor
// any runner pays for starting a process and writing its protocol.
//
//   build/tools/runner_timing [RUNS] [KELVARO_RUN] [TIGHT_RUNNER]
//
// Figures to read, not a test. Pin it for steadier figures:
//   taskset -c 3,4 build/tools/runner_timing 21

#include "TestFiles.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TProcessCost {
    double wallMs;
    double cpuMs;
    long peakKiB;
};

double Ms(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

// Runs the command once, reading what it prints through a pipe as a
// terminal or a pager would; keeps the bytes in `printed` when given.
TProcessCost RunOnce(const std::vector<std::string>& command, std::string* printed)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char block[1 << 16];
    for (ssize_t got; (got = read(pipeEnds[0], block, sizeof block)) > 0;)
        if (printed)
            printed->append(block, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    return {wall, Ms(usage.ru_utime) + Ms(usage.ru_stime), usage.ru_maxrss};
}

template <typename Field>
std::pair<double, double> MedianAndMin(std::vector<TProcessCost> runs, Field field)
{
    std::sort(runs.begin(), runs.end(), [&](const auto& a, const auto& b) { return field(a) < field(b); });
    return {double(field(runs[runs.size() / 2])), double(field(runs.front()))};
}

void Report(const char* what, const std::vector<TProcessCost>& runs)
{
    const auto wall = MedianAndMin(runs, [](const TProcessCost& c) { return c.wallMs; });
    const auto cpu = MedianAndMin(runs, [](const TProcessCost& c) { return c.cpuMs; });
    const auto peak = MedianAndMin(runs, [](const TProcessCost& c) { return c.peakKiB; });
    std::printf("%-34s wall %7.2f ms (min %7.2f)  cpu %7.2f ms (min %7.2f)  peak %7.1f MiB\n", what, wall.first,
                wall.second, cpu.first, cpu.second, peak.first / 1024.0);
}

std::vector<TProcessCost> Runs(int count, const std::vector<std::string>& command, std::string* printed = nullptr)
{
    RunOnce(command, printed); // warm-up: caches and page tables
    std::vector<TProcessCost> runs;
    for (int i = 0; i < count; ++i)
        runs.push_back(RunOnce(command, nullptr));
    return runs;
}

// "JMP 900" at 900 and texts in two of the watched cells, as in the benchmark.
std::string JmpLoop()
{
    std::string text = "Inhalt\r\nJMP\r\n900\r\n";
    for (int address = 902; address <= 999; ++address)
        text += address == 950 ? "-123456\r\n" : address == 999 ? "a watched text\r\n" : "\r\n";
    return text;
}

// The same loop at the head of 1,000,000 lines of program text.
std::string MillionLines()
{
    const char* commands[] = {"MOV 0", "5", "ADD 1", "950", "STO", "951", "JMP", "900"};
    std::string text = JmpLoop();
    for (int line = 100; line < 1000000; ++line) {
        text += commands[line % 8];
        text += "\r\n";
    }
    return text;
}

void ReportRatio(const char* what, const std::vector<TProcessCost>& runs, const std::vector<TProcessCost>& to)
{
    const auto wall = [](const TProcessCost& c) { return c.wallMs; };
    const auto cpu = [](const TProcessCost& c) { return c.cpuMs; };
    std::printf("%-34s wall %6.2fx               cpu %6.2fx\n", what,
                MedianAndMin(runs, wall).first / MedianAndMin(to, wall).first,
                MedianAndMin(runs, cpu).first / MedianAndMin(to, cpu).first);
}

// The commands of the runners under test.
struct TRunners {
    std::string kelvaro;
    std::string tight;
};

void TimeProgram(int runs, const TRunners& runners, const std::string& folder, const char* name,
                 const std::string& program)
{
    const std::string programPath = folder + "/" + name + ".asm";
    const std::string printedPath = folder + "/" + name + ".out";
    WriteBytes(programPath, program);
    const std::vector<std::string> options = {"--watch", "901", "--watch", "950", "--watch", "999", programPath};
    const auto command = [&](const std::string& runner) {
        std::vector<std::string> line = {runner};
        line.insert(line.end(), options.begin(), options.end());
        return line;
    };
    std::string printed;
    const auto kelvaro = Runs(runs, command(runners.kelvaro), &printed);
    std::string tightPrinted;
    const auto tight = Runs(runs, command(runners.tight), &tightPrinted);
    WriteBytes(printedPath, printed);
    const auto floor = Runs(runs, {"/bin/cat", printedPath});
    std::printf("%s (%zu bytes printed)\n", name, printed.size());
    Report("  kelvaro-run", kelvaro);
    Report("  tight runner", tight);
    Report("  cat of the same bytes", floor);
    ReportRatio("  kelvaro-run / tight runner", kelvaro, tight);
    if (tightPrinted != printed)
        std::printf("  WARNING: the tight runner printed other bytes than kelvaro-run (%zu, not %zu): "
                    "its figures compare nothing\n",
                    tightPrinted.size(), printed.size());
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const TRunners runners = {argc > 2 ? argv[2] : KELVARO_RUN_PATH, argc > 3 ? argv[3] : TIGHT_RUNNER_PATH};
    char folderTemplate[] = "/tmp/kelvaro-runner-timing-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    TimeProgram(runs, runners, folder, "jmp-loop-16000-steps", JmpLoop());
    TimeProgram(runs, runners, folder, "million-lines", MillionLines());
    std::filesystem::remove_all(folder);
    return 0;
}
