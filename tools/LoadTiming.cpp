// Prints how long loading and saving a program file of a million lines
// take, and the heap the loaded table keeps per row.
#include "HeapInUse.h"
#include "TestFiles.h"

#include "model/table/Editing.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// Generates one large program in a temporary folder, then loads and saves it in three rounds. Each
// round starts with a fresh table, so its figures don't include rows from the round before.
double MillisecondsOf(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    constexpr int kLines = 1000000;
    QTemporaryDir dir;
    std::string path = dir.filePath("big.asm").toStdString();
    const std::string text =
        RepeatingProgram(kLines, {"MOV 0", "5", "ADD 1", "950", "STO", "951", "JMP", "900"});
    WriteBytes(path, text);

    for (int round = 1; round <= 3; ++round) {
        TPrgTable table;
        LabelAddresses(table);
        // Read after LabelAddresses, so what the table already holds before loading stays out of
        // the growth.
        const long long heapBefore = HeapInUse();
        double load = MillisecondsOf([&] { LoadProgram(table, path); });
        // Taken before the save, so nothing saving allocates is counted; growth of 48,500,000
        // bytes gives 48.5 a row.
        const double perRow = double(HeapInUse() - heapBefore) / kLines;
        // Saves over the file just loaded, so later rounds read the saved file, not the generated
        // text.
        double save = MillisecondsOf([&] { SaveProgram(table, path); });
        std::printf("round %d: load %d lines (%zu bytes) %.1f ms, store %.1f bytes a row, save %.1f ms, rows %d\n",
                    round, kLines, text.size(), load, perRow, save, table.RowCount());
    }
    return 0;
}
