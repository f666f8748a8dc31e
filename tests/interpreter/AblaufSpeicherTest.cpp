// A run that runs out of memory in the middle of a step: what the step had
// changed by then can be undone, so that stepping back to the start gives
// the table the run found. Each allocation of the run is made to fail in
// turn by a replaced operator new; the suite is a program of its own, so
// that nothing else allocates through it.

#include "TestSupport.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "model/PrgTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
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

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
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

// The texts the program and its writes touch: the shown rows and the
// written cells beyond them, near and far.
std::vector<std::string> Texts(const TPrgTable& table)
{
    std::vector<std::string> texts = table.ColumnTexts(1);
    for (int32_t address : {950, 951, 5000})
        texts.emplace_back(table.GetCell(1, RowOf(address)));
    texts.push_back(std::to_string(table.StoredRows()));
    return texts;
}

TEST(AblaufSpeicher, AStepThatRunsOutOfMemoryCanBeUndoneWithAllBeforeIt)
{
    // A loop that writes near cells and one far one, so that the undo
    // entries grow and the table stores new rows.
    const std::vector<std::string> program = {"SET 1", "950", "STO", "951", "ADD 0", "1", "STO", "5000", "JMP", "900"};
    TAblaufSettings settings;
    settings.Begrenzer = true;
    settings.Grenze = 60;
    bool failed = true;
    for (std::size_t n = 1; failed; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
        TPrgTable table;
        LoadCells(table, program);
        const std::vector<std::string> before = Texts(table);
        TAblaufProtokoll protokoll;
        TAblauf ablauf(table, protokoll);
        ablauf.Starten(settings);
        failed = FailsAtAllocation(n, [&] { ablauf.BisEnde(); });
        while (ablauf.Zurueck()) {
        }
        EXPECT_EQ(Texts(table), before);
        EXPECT_EQ(ablauf.Schritte(), 0);
        EXPECT_EQ(protokoll.Rows().size(), 1u);
    }
}

} // namespace
