#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What kelvaro-run was asked to do.
struct TRunnerOptions {
    std::optional<int32_t> Limit;  // the step limiter's limit; off without it
    std::vector<int32_t> Watches;  // addresses of watch slots 1, 2, 3 in order
    bool Check = false;            // print the program check instead of running
    bool Reason = false;           // print why the run ended, after the protocol
    std::optional<std::string> SavePath;
    bool Csv = false;              // print the protocol as CSV instead of TSV
    bool Phasen = false;           // print every step's phases instead of the protocol
    std::string Program;
    std::optional<std::string> Task;       // check the hand-ins against this task file
    std::vector<std::string> HandIns;      // program files checked against the task
    std::optional<std::string> ReportPath; // the class report as CSV
    std::optional<uint64_t> Seed;          // draws the task's random cases from this seed
    bool Json = false;                     // print the check as one JSON object
};

// The options of an argument list (without the program name), or nothing
// with *fault naming what is wrong with it.
std::optional<TRunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string* fault);

extern const char* const kRunnerUsage;
// What ends the options: every argument after it is a program file.
extern const char* const kEndOfOptions;
