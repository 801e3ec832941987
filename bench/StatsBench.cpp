// Tables per second of quendelhof-stats' simulation on 1 and 2 threads (and one per core),
// beside one new table on one core as the engine benchmark plays it. The threads scale when
// the rate on n threads is close to n times the one-core rate.
#include "CardTable.h"
#include "RandomCoin.h"
#include "Simulation.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr std::uint64_t TablesPerRun = 20000;

// The engine benchmark's table: shuffle, deal, score.
void BM_EngineTable(benchmark::State& state) {
    CardTable table;
    RandomCoin coin(1);
    for (auto _ : state) {
        ShuffleDeck(table, coin);
        DealPiles(table);
        ScorePiles(table);
        benchmark::DoNotOptimize(table);
    }
    state.counters["tables_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineTable);

// The tool's table: the draw, the three strategies on copies of it, and the counting.
void BM_Simulation(benchmark::State& state) {
    SimulationSettings settings;
    settings.tables = TablesPerRun;
    settings.threads = static_cast<unsigned>(state.range(0));
    settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    for (auto _ : state) {
        ++settings.seed;
        benchmark::DoNotOptimize(simulate(settings));
    }
    state.counters["tables_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * TablesPerRun), benchmark::Counter::kIsRate);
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
