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

// The files of one fuzzing process, rewritten for every input and removed
// when the process ends: a program, its save, a task.
struct TFuzzFiles {
    explicit TFuzzFiles(const std::string& target)
        : Input(Path(target, ".asm")), Saved(Path(target, "-saved.asm")), Aufgabe(Path(target, ".aufgabe"))
    {
    }
    ~TFuzzFiles()
    {
        std::remove(Input.c_str());
        std::remove(Saved.c_str());
        std::remove(Aufgabe.c_str());
    }
    TFuzzFiles(const TFuzzFiles&) = delete;
    TFuzzFiles& operator=(const TFuzzFiles&) = delete;

    static std::string Path(const std::string& target, const char* suffix)
    {
        return "/tmp/kelvaro-" + target + "-" + std::to_string(::getpid()) + suffix;
    }

    const std::string Input;
    const std::string Saved;
    const std::string Aufgabe;
};
