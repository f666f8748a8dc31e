// kelvaro-run: loads a program file, runs or checks it, prints the result;
// or checks a class's program files against a task.
#include "HandInCheck.h"
#include "Runner.h"
#include "RunnerOptions.h"

#include "base/Cp1252.h"
#include "base/KelvaroError.h"
#include "base/VisibleText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

// An option given before the end of the options.
bool Asks(const std::vector<std::string>& args, const char* option)
{
    const auto end = std::find(args.begin(), args.end(), kEndOfOptions);
    return std::find(args.begin(), end, option) != end;
}

int Run(const std::vector<std::string>& args)
{
    if (Asks(args, "--help")) {
        std::cout << kRunnerUsage;
        return 0;
    }
    if (Asks(args, "--version")) {
        std::cout << "kelvaro-run " KELVARO_VERSION "\n";
        return 0;
    }
    std::string fault;
    std::optional<TRunnerOptions> options = ParseRunnerOptions(args, &fault);
    if (!options) {
        // The fault may quote an argument, a pupil's file name among them.
        std::cerr << "kelvaro-run: " << VisibleUtf8(fault) << '\n' << kRunnerUsage;
        return 2;
    }
    return options->Task ? CheckHandIns(*options, std::cout, std::cerr)
                         : RunProgramFile(*options, std::cout, std::cerr);
}

// What was printed is the result: an output that did not take it all (a
// full disk, a closed pipe) makes the run a failure.
int CheckedOutput(int code)
{
    errno = 0;
    if (std::cout.flush())
        return code;
    const int error = errno;
    std::cerr << "kelvaro-run: standard output cannot be written"
              << (error ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The one place where a failure that no operation reports ends: running
    // out of memory among others.
    try {
        return CheckedOutput(Run({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << Cp1252ToVisibleUtf8(ErrorBoxText(FailureMessage(error))) << '\n';
        return 1;
    }
}
