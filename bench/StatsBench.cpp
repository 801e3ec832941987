// quendelhof-stats' two ways to its figures. The exact count: every set of piles the deck can
// deal, each played by all three strategies, on one core (goal: under a second). The
// simulation: tables per second on 1 and 2 threads (and one per core), beside one new table on
// one core as the engine benchmark plays it. The threads scale when the rate on n threads is
// close to n times the one-core rate; all rates are per second of wall time, which only a quiet
// machine gives fairly. tables_per_cpu_s counts the processor time of all threads instead, so
// it shows the tool's cost per table even on a busy machine.
#include "CardTable.h"
#include "DeckCoin.h"
#include "ExactCount.h"
#include "Simulation.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

namespace {

constexpr std::uint64_t TablesPerRun = 20000;

// Processor time of the whole process, all threads, in seconds.
double processSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void countTables(benchmark::State& state, double tables, double processorSeconds) {
    state.counters["tables_per_s"] = benchmark::Counter(tables, benchmark::Counter::kIsRate);
    state.counters["tables_per_cpu_s"] = tables / processorSeconds;
}

// The sets of piles alone, then the whole exact count from nothing: the sets, and every order of
// their piles that differs in its totals played by all three strategies.
void BM_PileSets(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(enumerateDealtPileSets());
    }
}
BENCHMARK(BM_PileSets)->Unit(benchmark::kMillisecond);

void BM_ExactCount(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<DealtPileSet> sets = enumerateDealtPileSets();
        benchmark::DoNotOptimize(countExactly(AllStrategies, sets));
    }
}
BENCHMARK(BM_ExactCount)->Unit(benchmark::kMillisecond);

// The engine benchmark's table (shuffle with the window's coin, deal, score).
void BM_EngineTable(benchmark::State& state) {
    CardTable table;
    DeckCoin coin(1);
    const double start = processSeconds();
    for (auto _ : state) {
        ShuffleDeck(table, coin);
        DealPiles(table);
        ScorePiles(table);
        benchmark::DoNotOptimize(table);
    }
    countTables(state, static_cast<double>(state.iterations()), processSeconds() - start);
}
BENCHMARK(BM_EngineTable)->UseRealTime();

// The tool's table: the draw, the three strategies on copies of it, and the counting.
void BM_Simulation(benchmark::State& state) {
    SimulationSettings settings;
    settings.tables = TablesPerRun;
    settings.threads = static_cast<unsigned>(state.range(0));
    settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    const double start = processSeconds();
    for (auto _ : state) {
        ++settings.seed;
        benchmark::DoNotOptimize(simulate(settings));
    }
    countTables(state, static_cast<double>(state.iterations() * TablesPerRun),
                processSeconds() - start);
}
BENCHMARK(BM_Simulation)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
        benchmark->Arg(1)->Arg(2);
        if (cores > 2) {
            benchmark->Arg(cores);
        }
    })
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
