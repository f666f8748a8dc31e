// A run that runs out of memory in the middle of a step: what the step had
// changed by then can be undone, so that stepping back to the start gives
// the table the run found. Each allocation of the run is made to fail in
// turn by a replaced operator new; the suite is a program of its own, so
// that nothing else allocates through it.

#include "TestSupport.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "model/table/PrgTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Allocations until the one that fails, counting it; 0 while none is to fail.
std::size_t allocationsLeft = 0;

} // namespace

void* operator new(std::size_t size)
{
    if (allocationsLeft != 0 && --allocationsLeft == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Not inlined: the compiler would take the free of a pointer from new for a mismatch.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

using namespace coretest;

namespace {

// Whether the action ran out of memory with its n-th allocation failing.
template <typename Action>
bool FailsAtAllocation(std::size_t n, Action action)
{
    allocationsLeft = n;
    try {
        action();
    } catch (const std::bad_alloc&) {
        allocationsLeft = 0;
        return true;
    }
    allocationsLeft = 0;
    return false;
}

// A program, the cells it writes beyond the shown rows, and the far
// cells the table held before, which lie in its map of rows.
struct TFall {
    const char* name;
    std::vector<std::string> program;
    std::vector<int32_t> written;
    std::vector<int32_t> held;
};

// The texts the program and its writes touch: the shown rows and the
// written and held cells beyond them.
std::vector<std::string> Texts(const TPrgTable& table, const TFall& fall)
{
    std::vector<std::string> texts = table.ColumnTexts(1);
    for (const auto* addresses : {&fall.written, &fall.held})
        for (int32_t address : *addresses)
            texts.emplace_back(table.GetCell(1, RowOf(address)));
    texts.push_back(std::to_string(table.StoredRows()));
    return texts;
}

// 63 far cells: the write of one more doubles the table's map of rows,
// which then looks for rows to move into its block.
std::vector<int32_t> SixtyThreeFarCells()
{
    std::vector<int32_t> addresses;
    for (int32_t i = 0; i < 63; ++i)
        addresses.push_back(100000 + 1000 * i);
    return addresses;
}

void PrintTo(const TFall& fall, std::ostream* out)
{
    *out << fall.name;
}

class AblaufSpeicher : public ::testing::TestWithParam<TFall> {};

TEST_P(AblaufSpeicher, AStepThatRunsOutOfMemoryCanBeUndoneWithAllBeforeIt)
{
    const TFall& fall = GetParam();
    TAblaufSettings settings;
    settings.Begrenzer = true;
    settings.Grenze = 60;
    bool failed = true;
    for (std::size_t n = 1; failed; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
        TPrgTable table;
        LoadCells(table, fall.program);
        for (int32_t address : fall.held)
            table.SetCell(1, RowOf(address), "7");
        const std::vector<std::string> before = Texts(table, fall);
        TAblaufProtokoll protokoll;
        TAblauf ablauf(table, protokoll);
        ablauf.Start(settings);
        failed = FailsAtAllocation(n, [&] { ablauf.RunToEnd(); });
        while (ablauf.StepBack()) {
        }
        EXPECT_EQ(Texts(table, fall), before);
        EXPECT_EQ(ablauf.Schritte(), 0);
        EXPECT_EQ(protokoll.Rows().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fall, AblaufSpeicher,
    ::testing::Values(
        // A loop that writes near cells and one far one, so that the undo
        // entries grow and the table stores new rows.
        TFall{"NearAndFar", {"SET 1", "950", "STO", "951", "ADD 0", "1", "STO", "5000", "JMP", "900"},
              {950, 951, 5000}, {}},
        TFall{"OneMoreFarCell", {"SET 1", "950", "STO", "200000", "JMP", "900"}, {950, 200000},
              SixtyThreeFarCells()}),
    [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

} // namespace
