#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

// Writes the bytes as the whole file; a file that cannot be written ends
// the fuzzing, as it would check nothing.
inline void WriteFuzzFile(const std::string& path, std::string_view bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()))
        std::abort();
    std::fclose(file);
}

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
