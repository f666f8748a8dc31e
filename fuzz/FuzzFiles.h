#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

// The two files of one fuzzing process, rewritten for every input and
// removed when the process ends.
struct TFuzzFiles {
    explicit TFuzzFiles(const std::string& target) : input(Path(target, ".asm")), saved(Path(target, "-saved.asm")) {}
    ~TFuzzFiles()
    {
        std::remove(input.c_str());
        std::remove(saved.c_str());
    }
    TFuzzFiles(const TFuzzFiles&) = delete;
    TFuzzFiles& operator=(const TFuzzFiles&) = delete;

    static std::string Path(const std::string& target, const char* suffix)
    {
        return "/tmp/kelvaro-" + target + "-" + std::to_string(::getpid()) + suffix;
    }

    const std::string input;
    const std::string saved;
};
