// kelvaro-run: loads a program file, runs or checks it, prints the result;
// or checks a class's program files against a task.
#include "HandInCheck.h"
#include "Runner.h"
#include "RunnerOptions.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::string fault;
    std::optional<TRunnerOptions> options = ParseRunnerOptions({argv + 1, argv + argc}, &fault);
    if (!options) {
        std::cerr << "kelvaro-run: " << fault << '\n' << kRunnerUsage;
        return 2;
    }
    return options->task ? CheckHandIns(*options, std::cout, std::cerr)
                         : RunProgramFile(*options, std::cout, std::cerr);
}
