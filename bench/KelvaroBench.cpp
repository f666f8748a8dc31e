// Benchmarks of the Kelvaro core: the run with its protocol, the sparse cell
// store, and the memory the store takes for the rows written.
//
// Run by hand (not part of ctest), in a Release build:
//   build/bench/kelvaro_bench --benchmark_counters_tabular=true
//
// The memory benchmarks run first, in a fresh process state, each freeing
// what it allocated and returning it to the system (malloc_trim) before the
// next one starts. They report, per benchmark:
//   rows_written  rows written into a fresh table
//   rss_growth    growth of the resident set (/proc/self/statm) over the writes
//   heap_growth   growth of the bytes malloc has handed out (mallinfo2)
//   heap_per_row  heap_growth / rows_written

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Phasen.h"
#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "model/table/PrgTable.h"
#include "workplace/Arbeitsplatz.h"
#include "HeapInUse.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "TightReference.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Helpers.

using coretest::LoadCells;
using coretest::RowOf;

TAblaufSettings ThreeWatchesLimiterOff(int32_t a1, int32_t a2, int32_t a3)
{
    TAblaufSettings settings;
    settings.Begrenzer = false;
    settings.Speicher[0] = {true, a1};
    settings.Speicher[1] = {true, a2};
    settings.Speicher[2] = {true, a3};
    return settings;
}

long long ResidentBytes()
{
    long long size = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &size, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

void MemoryCounters(benchmark::State& state, long long rows, long long rss, long long heap)
{
    using benchmark::Counter;
    state.counters["rows_written"] = Counter(static_cast<double>(rows));
    state.counters["rss_growth"] = Counter(static_cast<double>(rss), Counter::kDefaults, Counter::kIs1024);
    state.counters["heap_growth"] = Counter(static_cast<double>(heap), Counter::kDefaults, Counter::kIs1024);
    state.counters["heap_per_row"] = Counter(rows ? static_cast<double>(heap) / static_cast<double>(rows) : 0.0);
}

// Writes rows into a fresh table and measures the growth of the resident set
// and the heap. The table is freed and the memory given back afterwards.
template <typename WriteRows>
void MeasureMemory(benchmark::State& state, WriteRows writeRows)
{
    for (auto _ : state) {
        malloc_trim(0);
        auto table = std::make_unique<TPrgTable>();
        const long long rss0 = ResidentBytes();
        const long long heap0 = HeapInUse();
        const long long rows = writeRows(*table);
        const long long rss1 = ResidentBytes();
        const long long heap1 = HeapInUse();
        if (table->StoredRows() != static_cast<std::size_t>(rows))
            state.SkipWithError("store does not hold the rows written");
        MemoryCounters(state, rows, rss1 - rss0, heap1 - heap0);
        state.PauseTiming();
        table.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------------------
// Memory: it grows with the rows written, never with the highest row index.

// A few rows near 2^31: the highest row indices there are.
void BM_Memory_8RowsNear2Pow31(benchmark::State& state)
{
    MeasureMemory(state, [](TPrgTable& t) {
        for (int32_t i = 0; i < 8; ++i)
            t.SetCell(kContentColumn, INT32_MAX - i, "12345");
        return 8LL;
    });
}
BENCHMARK(BM_Memory_8RowsNear2Pow31)->Iterations(1)->Unit(benchmark::kMillisecond);

// A few rows written by a run: STO and SET to addresses 2147483647 and -2147483648.
void BM_Memory_RunWritesNear2Pow31(benchmark::State& state)
{
    MeasureMemory(state, [](TPrgTable& t) {
        LoadCells(t, {"MOV 0", "7", "STO", "2147483647", "SET 1", "-2147483648", "STO", "$7FFFFFFE"});
        const auto before = static_cast<long long>(t.StoredRows());
        TAblaufSettings settings;
        TAblaufProtokoll protokoll;
        AblaufStarten(t, settings, protokoll);
        return before + 3;
    });
}
BENCHMARK(BM_Memory_RunWritesNear2Pow31)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000,000 consecutive rows from row 1 on.
void BM_Memory_1MRowsDense(benchmark::State& state)
{
    MeasureMemory(state, [](TPrgTable& t) {
        for (int32_t row = 1; row <= 1000000; ++row)
            t.SetCell(kContentColumn, row, "12345");
        return 1000000LL;
    });
}
BENCHMARK(BM_Memory_1MRowsDense)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000,000 rows spread over the whole range up to 2^31 - 1.
void BM_Memory_1MRowsSpreadTo2Pow31(benchmark::State& state)
{
    MeasureMemory(state, [](TPrgTable& t) {
        for (int32_t i = 0; i < 1000000; ++i)
            t.SetCell(kContentColumn, INT32_MAX - i * 2147, "12345");
        return 1000000LL;
    });
}
BENCHMARK(BM_Memory_1MRowsSpreadTo2Pow31)->Iterations(1)->Unit(benchmark::kMillisecond);

// A run of 16000 steps that watches a cell of 1 MB in every row: the heap
// the protocol takes (each row holds the watched text).
void BM_Memory_RunWatching1MBCell(benchmark::State& state)
{
    TPrgTable table;
    LoadCells(table, {"JMP", "900"});
    table.SetCell(1, RowOf(950), std::string(1 << 20, 'x'));
    TAblaufSettings settings;
    settings.Speicher[0] = {true, 950};
    for (auto _ : state) {
        malloc_trim(0);
        auto protokoll = std::make_unique<TAblaufProtokoll>();
        const long long rss0 = ResidentBytes();
        const long long heap0 = HeapInUse();
        AblaufStarten(table, settings, *protokoll);
        MemoryCounters(state, static_cast<long long>(protokoll->Rows().size()), ResidentBytes() - rss0,
                       HeapInUse() - heap0);
        state.PauseTiming();
        protokoll.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Memory_RunWatching1MBCell)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The run.

// "JMP 900" at 900, and texts in two of the cells the runs watch.
TPrgTable JmpLoopWithWatchedTexts()
{
    TPrgTable table;
    LoadCells(table, {"JMP", "900"});
    table.SetCell(kContentColumn, RowOf(950), "-123456");
    table.SetCell(kContentColumn, RowOf(999), "a watched text");
    return table;
}

// 16000 steps of "JMP 900" (limiter off, three watched cells) with its 16001
// protocol rows, into a new protocol each time (its rows are allocated anew).
void BM_Run16000Steps(benchmark::State& state)
{
    TPrgTable table = JmpLoopWithWatchedTexts();
    const TAblaufSettings settings = ThreeWatchesLimiterOff(901, 950, 999);
    std::size_t rows = 0;
    for (auto _ : state) {
        TAblaufProtokoll protokoll;
        AblaufStarten(table, settings, protokoll);
        rows = protokoll.Rows().size();
        benchmark::DoNotOptimize(protokoll.Rows().data());
    }
    if (rows != 16001)
        state.SkipWithError("expected 16001 protocol rows");
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_Run16000Steps)->Unit(benchmark::kMillisecond);

// The same into one protocol reused from run to run, as the main window does.
void BM_Run16000StepsReusedProtocol(benchmark::State& state)
{
    TPrgTable table = JmpLoopWithWatchedTexts();
    const TAblaufSettings settings = ThreeWatchesLimiterOff(901, 950, 999);
    TAblaufProtokoll protokoll;
    for (auto _ : state) {
        AblaufStarten(table, settings, protokoll);
        benchmark::DoNotOptimize(protokoll.Rows().data());
    }
    if (protokoll.Rows().size() != 16001)
        state.SkipWithError("expected 16001 protocol rows");
    state.counters["rows"] = static_cast<double>(protokoll.Rows().size());
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_Run16000StepsReusedProtocol)->Unit(benchmark::kMillisecond);

// A counting loop that converts and writes in every pass (MOV 1, SUB 0, STO,
// CJP, JMP), its counter at 950 from 1000000 down.
TPrgTable CountdownLoop()
{
    TPrgTable table;
    LoadCells(table, {"MOV 1", "950", "SUB 0", "1", "STO", "950", "CJP", "910", "JMP", "900", "", ""});
    table.SetCell(kContentColumn, RowOf(950), "1000000");
    return table;
}

// The counting loop, cut off by the 16000-step limit.
void BM_Run16000StepsCountdownLoop(benchmark::State& state)
{
    const TAblaufSettings settings = ThreeWatchesLimiterOff(950, 900, 951);
    TPrgTable table = CountdownLoop();
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.SetCell(kContentColumn, RowOf(950), "1000000");
        state.ResumeTiming();
        TAblaufProtokoll protokoll;
        AblaufStarten(table, settings, protokoll);
        rows = protokoll.Rows().size();
        benchmark::DoNotOptimize(protokoll.Rows().data());
    }
    if (rows != 16001)
        state.SkipWithError("expected 16001 protocol rows");
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_Run16000StepsCountdownLoop)->Unit(benchmark::kMillisecond);

// The counting loop stepped with every step's phases told first, as
// kelvaro-run --phasen does (without printing): what the phases cost.
void BM_Phasen16000StepsCountdownLoop(benchmark::State& state)
{
    const TAblaufSettings settings = ThreeWatchesLimiterOff(950, 900, 951);
    TPrgTable table = CountdownLoop();
    std::vector<TPhase> phases;
    std::size_t told = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.SetCell(kContentColumn, RowOf(950), "1000000");
        state.ResumeTiming();
        TAblaufProtokoll protokoll;
        TAblauf ablauf(table, protokoll);
        ablauf.Start(settings);
        told = 0;
        while (ablauf.IsRunning()) {
            phases.clear();
            SchrittPhasen(table, ablauf.AC(), ablauf.BZ(), phases);
            told += phases.size();
            ablauf.Step();
        }
        benchmark::DoNotOptimize(phases.data());
    }
    state.counters["phases"] = static_cast<double>(told);
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_Phasen16000StepsCountdownLoop)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The tight reference: the same runs on a machine written only to compare
// against (TightReference.h), the limit that plain C++ sets.

// The same cells in the tight machine's table: the shown rows, and the
// hidden ones up to address 999, the last one a watch can show.
tight::TTable TightTableOf(const TPrgTable& table)
{
    tight::TTable tightTable;
    for (int32_t row = 0; row < table.RowCount(); ++row)
        tightTable.AppendRow(table.GetCell(kContentColumn, row));
    for (int32_t row = table.RowCount(); row <= RowOf(999); ++row)
        if (!table.GetCell(kContentColumn, row).empty())
            tightTable.SetCell(row, table.GetCell(kContentColumn, row));
    return tightTable;
}

tight::TWatches TightWatchesOf(const TAblaufSettings& settings)
{
    tight::TWatches watches;
    for (std::size_t slot = 0; slot < tight::kWatches; ++slot)
        if (settings.Speicher[slot].Aufgelistet)
            watches[slot] = settings.Speicher[slot].Adresse;
    return watches;
}

bool SameRows(const std::vector<TAblaufRow>& rows, const tight::TProtocol& protocol)
{
    return std::equal(rows.begin(), rows.end(), protocol.begin(), protocol.end(),
                      [](const TAblaufRow& row, const tight::TRow& tightRow) {
                          return std::equal(row.All().begin(), row.All().end(), tightRow.begin(), tightRow.end(),
                                            [](const TSharedText& text, const tight::TShortText& tightText) {
                                                return text.Str() == tightText.View();
                                            });
                      });
}

bool SameCells(const TPrgTable& table, tight::TTable& tightTable)
{
    for (int32_t row = 0; row < std::max(table.RowCount(), tightTable.StoredRows()); ++row)
        if (table.GetCell(kContentColumn, row) != tightTable.Text(row).View())
            return false;
    return true;
}

// One run of each, on copies: the same protocol rows and the same cells after.
bool TightRunsAsKelvaro(TPrgTable table, tight::TTable tightTable, const TAblaufSettings& settings)
{
    TAblaufProtokoll protokoll;
    AblaufStarten(table, settings, protokoll);
    tight::TProtocol protocol;
    tight::Run(tightTable, TightWatchesOf(settings), settings.MaxSchritte(), protocol);
    return SameRows(protokoll.Rows(), protocol) && SameCells(table, tightTable);
}

// Times the tight machine on the program, into a new protocol each time, as
// BM_Run16000Steps does; prepare, when given, readies the table before each
// run, untimed.
void TimeTightRuns(benchmark::State& state, const TPrgTable& program, const TAblaufSettings& settings,
                   const std::function<void(tight::TTable&)>& prepare = {})
{
    tight::TTable table = TightTableOf(program);
    if (!TightRunsAsKelvaro(program, table, settings))
        state.SkipWithError("the tight machine's protocol or table differs from Kelvaro's");
    const tight::TWatches watches = TightWatchesOf(settings);
    std::size_t rows = 0;
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare(table);
            state.ResumeTiming();
        }
        tight::TProtocol protocol;
        tight::Run(table, watches, settings.MaxSchritte(), protocol);
        rows = protocol.size();
        benchmark::DoNotOptimize(protocol.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * 16000);
}

void BM_Tight16000Steps(benchmark::State& state)
{
    TimeTightRuns(state, JmpLoopWithWatchedTexts(), ThreeWatchesLimiterOff(901, 950, 999));
}
BENCHMARK(BM_Tight16000Steps)->Unit(benchmark::kMillisecond);

void BM_Tight16000StepsCountdownLoop(benchmark::State& state)
{
    TimeTightRuns(state, CountdownLoop(), ThreeWatchesLimiterOff(950, 900, 951),
                  [](tight::TTable& table) { table.SetCell(RowOf(950), "1000000"); });
}
BENCHMARK(BM_Tight16000StepsCountdownLoop)->Unit(benchmark::kMillisecond);

// The same loop driven one step at a time, as single stepping does, then
// stepped back to its start; counts what the undo entries of 16000 steps
// (3200 of them writes) take.
void BM_Stepped16000StepsCountdownLoopAndBack(benchmark::State& state)
{
    const TAblaufSettings settings = ThreeWatchesLimiterOff(950, 900, 951);
    TPrgTable table = CountdownLoop();
    std::size_t undoBytes = 0;
    for (auto _ : state) {
        TAblaufProtokoll protokoll;
        TAblauf ablauf(table, protokoll);
        ablauf.Start(settings);
        while (ablauf.IsRunning())
            ablauf.Step();
        undoBytes = ablauf.UndoBytes();
        while (ablauf.StepBack()) {
        }
        benchmark::DoNotOptimize(protokoll.Rows().data());
    }
    if (table.GetCell(kContentColumn, RowOf(950)) != "1000000")
        state.SkipWithError("stepping back did not restore the counter");
    state.counters["undo_bytes"] = static_cast<double>(undoBytes);
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_Stepped16000StepsCountdownLoopAndBack)->Unit(benchmark::kMillisecond);

// The counting loop run by "Ablauf starten" at a workplace, its counter
// typed in anew before each run: with the undo history recording the run's
// 3200 writes (Arg 1) and without one (Arg 0), what the recording costs.
void BM_WorkplaceRun16000StepsCountdownLoop(benchmark::State& state)
{
    const TAblaufSettings settings = ThreeWatchesLimiterOff(950, 900, 951);
    TArbeitsplatz platz(state.range(0) ? TEditHistory::kLimitBytes : 0);
    platz.Paste("MOV 1\n950\nSUB 0\n1\nSTO\n950\nCJP\n910\nJMP\n900\n\n\n");
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platz.TypeIntoCell(RowOf(950), "1000000");
        state.ResumeTiming();
        platz.Run(settings);
        rows = platz.Protokoll().Rows().size();
    }
    if (rows != 16001)
        state.SkipWithError("expected 16001 protocol rows");
    state.counters["historyBytes"] = static_cast<double>(platz.History().Bytes());
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_WorkplaceRun16000StepsCountdownLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A program file of 1,000,000 lines loaded at a workplace, with the undo
// history (Arg 1) and without (Arg 0): the load's writes outgrow the
// history, which then keeps nothing; what recording them on the way costs.
void BM_WorkplaceLoad1MLines(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path()
                              / ("kelvaro-bench-" + std::to_string(::getpid()) + ".asm"))
                                 .string();
    std::string bytes = "Inhalt\r\n";
    for (int line = 0; line < 1000000; ++line)
        bytes += line % 2 ? "1\r\n" : "ADD 0\r\n";
    WriteBytes(path, bytes);
    long long heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto platz = std::make_unique<TArbeitsplatz>(state.range(0) ? TEditHistory::kLimitBytes : 0);
        const long long heap0 = HeapInUse();
        state.ResumeTiming();
        platz->Load(path);
        state.PauseTiming();
        heap = HeapInUse() - heap0;
        platz.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.counters["heapAfterMiB"] = static_cast<double>(heap) / (1 << 20);
}
BENCHMARK(BM_WorkplaceLoad1MLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A short run whose STO writes to address 2147483647 (row 2147482748) and
// reads it back.
void BM_RunStoNear2Pow31(benchmark::State& state)
{
    TPrgTable table;
    LoadCells(table, {"MOV 0", "7", "STO", "2147483647", "MOV 1", "2147483647", "ADD 0", "1", "STO",
                      "2147483647"});
    const TAblaufSettings settings = ThreeWatchesLimiterOff(901, 901, 901);
    TAblaufProtokoll protokoll;
    for (auto _ : state) {
        AblaufStarten(table, settings, protokoll);
        benchmark::DoNotOptimize(protokoll.Rows().data());
    }
    if (protokoll.Rows().size() != 6 || table.GetCell(kContentColumn, 2147482748).empty())
        state.SkipWithError("run did not write row 2147482748");
    state.counters["stored_rows"] = static_cast<double>(table.StoredRows());
}
BENCHMARK(BM_RunStoNear2Pow31)->Unit(benchmark::kMicrosecond);

// 16000 steps that alternate a STO to address 2147483647 with ADD and JMP.
void BM_Run16000StepsStoNear2Pow31(benchmark::State& state)
{
    TPrgTable table;
    LoadCells(table, {"STO", "2147483647", "ADD 0", "1", "JMP", "900"});
    const TAblaufSettings settings = ThreeWatchesLimiterOff(901, 903, 905);
    TAblaufProtokoll protokoll;
    for (auto _ : state) {
        AblaufStarten(table, settings, protokoll);
        benchmark::DoNotOptimize(protokoll.Rows().data());
    }
    if (protokoll.Rows().size() != 16001 || table.GetCell(kContentColumn, 2147482748) != "5333")
        state.SkipWithError("unexpected run result");
    state.counters["stored_rows"] = static_cast<double>(table.StoredRows());
    state.SetItemsProcessed(state.iterations() * 16000);
}
BENCHMARK(BM_Run16000StepsStoNear2Pow31)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The store: 100000 SetCell/GetCell pairs on a store with 1,000,000 written rows.

TPrgTable& MillionRowTable()
{
    static const std::unique_ptr<TPrgTable> table = [] {
        auto t = std::make_unique<TPrgTable>();
        for (int32_t row = 1; row <= 1000000; ++row)
            t->SetCell(kContentColumn, row, WordToText(row));
        return t;
    }();
    return *table;
}

void BM_SetGetOnMillionRowStore(benchmark::State& state)
{
    TPrgTable& table = MillionRowTable();
    const std::string texts[4] = {"MOV 0", "12345", "-2147483648", ""};
    std::size_t sum = 0;
    for (auto _ : state) {
        uint32_t row = 1;
        for (int i = 0; i < 100000; ++i) {
            row = (row * 1103515245u + 12345u) % 1000000u + 1u; // pseudo-random rows 1..1000000
            table.SetCell(kContentColumn, static_cast<int32_t>(row), texts[i & 1]);
            sum += table.GetCell(kContentColumn, static_cast<int32_t>((row * 7u) % 1000000u + 1u)).size();
        }
        benchmark::DoNotOptimize(sum);
    }
    if (table.StoredRows() != 1000000)
        state.SkipWithError("store size changed");
    state.counters["stored_rows"] = static_cast<double>(table.StoredRows());
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SetGetOnMillionRowStore)->Unit(benchmark::kMillisecond);

// The same near 2^31: 100000 pairs on rows INT32_MAX - 999999 .. INT32_MAX.
void BM_SetGetOnMillionRowStoreNear2Pow31(benchmark::State& state)
{
    TPrgTable table;
    for (int32_t i = 0; i < 1000000; ++i)
        table.SetCell(kContentColumn, INT32_MAX - i, "12345");
    std::size_t sum = 0;
    for (auto _ : state) {
        uint32_t k = 1;
        for (int i = 0; i < 100000; ++i) {
            k = (k * 1103515245u + 12345u) % 1000000u;
            table.SetCell(kContentColumn, INT32_MAX - static_cast<int32_t>(k), "MOV 0");
            sum += table.GetCell(kContentColumn, INT32_MAX - static_cast<int32_t>((k * 7u) % 1000000u)).size();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SetGetOnMillionRowStoreNear2Pow31)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
