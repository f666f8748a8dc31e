// kelvaro-run: loads a program file, runs or checks it, prints the result;
// or checks a class's program files against a task.
#include "HandInCheck.h"
#include "Runner.h"
#include "RunnerOptions.h"

#include <algorithm>
#include <iostream>

namespace {

bool Asks(const std::vector<std::string>& args, const char* option)
{
    return std::find(args.begin(), args.end(), option) != args.end();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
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
        std::cerr << "kelvaro-run: " << fault << '\n' << kRunnerUsage;
        return 2;
    }
    return options->task ? CheckHandIns(*options, std::cout, std::cerr)
                         : RunProgramFile(*options, std::cout, std::cerr);
}
