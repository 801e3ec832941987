// One new table (shuffle, deal, score) with three coins side by side: the coin the window
// shuffles with, a precomputed stream of the same bits (the floor), and a plain per-call
// distribution coin.
#include "CardTable.h"
#include "DeckCoin.h"
#include "RandomCoin.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <vector>

namespace {

constexpr std::size_t CoinsPerShuffle = 100 * 18 * 18;

// What the draw button does, then the scoring of the refresh that follows it.
template <typename C> void newTable(CardTable& table, C&& coin) {
    ShuffleDeck(table, coin);
    DealPiles(table);
    StartBonusCountdown(table);
    ScorePiles(table);
    benchmark::DoNotOptimize(table);
}

// The window's coin, called exactly as the draw button calls it.
void BM_NewTable_ProgramCoin(benchmark::State& state) {
    CardTable table;
    DeckCoin coin(1);
    for (auto _ : state) {
        newTable(table, coin);
    }
}
BENCHMARK(BM_NewTable_ProgramCoin);

void BM_NewTable_StdFunctionCoin(benchmark::State& state) {
    CardTable table;
    std::function<unsigned()> coin = RandomCoin(1);
    for (auto _ : state) {
        newTable(table, coin);
    }
}
BENCHMARK(BM_NewTable_StdFunctionCoin);

void BM_NewTable_PrecomputedStream(benchmark::State& state) {
    RandomCoin source(1);
    std::vector<unsigned char> stream(CoinsPerShuffle * 64);
    for (auto& face : stream) {
        face = static_cast<unsigned char>(source());
    }
    CardTable table;
    std::size_t next = 0;
    for (auto _ : state) {
        if (next + CoinsPerShuffle > stream.size()) {
            next = 0;
        }
        const unsigned char* faces = stream.data() + next;
        next += CoinsPerShuffle;
        newTable(table, [&faces] { return static_cast<unsigned>(*faces++); });
    }
}
BENCHMARK(BM_NewTable_PrecomputedStream);

void BM_NewTable_DistributionPerCall(benchmark::State& state) {
    CardTable table;
    std::mt19937 generator(1);
    for (auto _ : state) {
        newTable(table, [&generator] {
            return static_cast<unsigned>(std::uniform_int_distribution<int>(0, 1)(generator));
        });
    }
}
BENCHMARK(BM_NewTable_DistributionPerCall);

} // namespace

BENCHMARK_MAIN();
