#pragma once

// A workplace whose notices are written down, and files for it in a folder
// of the test process's own.

#include "TestFiles.h"

#include "model/table/PrgTable.h"
#include "workplace/Arbeitsplatz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

class ArbeitsplatzTest : public ::testing::Test {
protected:
    ArbeitsplatzTest()
    {
        std::filesystem::create_directories(folder_);
        platz.Listen([this](TParts parts) { notices.push_back(parts); });
    }
    ~ArbeitsplatzTest() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    // A program file of the cells from 900 on, after its header line.
    std::string ProgramFile(const std::vector<std::string>& cells, const std::string& name = "p.asm") const
    {
        std::string bytes = "Inhalt\r\n";
        for (const std::string& cell : cells)
            bytes += cell + "\r\n";
        WriteBytes(PathOf(name), bytes);
        return PathOf(name);
    }
    // Loads the cells as the program; its notices are forgotten.
    void Program(const std::vector<std::string>& cells)
    {
        platz.Load(ProgramFile(cells));
        notices.clear();
    }
    // The content column from row 1 to the last shown row.
    std::vector<std::string> Inhalt() const
    {
        std::vector<std::string> texts = platz.Table().ColumnTexts(kContentColumn);
        texts.erase(texts.begin());
        return texts;
    }

    TArbeitsplatz platz;
    std::vector<TParts> notices;
    TAblaufSettings settings;

private:
    const std::filesystem::path folder_ =
        std::filesystem::path(::testing::TempDir()) / ("arbeitsplatz-" + std::to_string(::getpid()));
};

inline void PrintTo(const TParts& parts, std::ostream* out)
{
    const char* const names[] = {"Table", "Protokoll", "Ablauf", "Haltepunkte", "Aufgabe", "FileName"};
    *out << '{';
    for (unsigned part = 0; part < std::size(names); ++part)
        if (parts.Contains(TPart(part)))
            *out << ' ' << names[part];
    *out << " }";
}
