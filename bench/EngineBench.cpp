// One new table (shuffle, deal, score) with three coins side by side: the coin the window
// shuffles with, a precomputed stream of the same bits (the floor), and a plain per-call
// distribution coin.
#include "CardTable.h"
#include "DeckCoin.h"
#include "RandomCoin.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <utility>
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

// The shuffle as the engine runs it, beside the same draws and swaps with a branch on the coin
// in place of swapIf: what the branch-free swap saves.
void BM_Shuffle_BranchFreeSwap(benchmark::State& state) {
    CardTable table;
    RandomCoin coin(1);
    for (auto _ : state) {
        ShuffleDeck(table, coin);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_Shuffle_BranchFreeSwap);

void BM_Shuffle_BranchOnTheCoin(benchmark::State& state) {
    CardTable table;
    RandomCoin coin(1);
    for (auto _ : state) {
        table.Deck = StartOrder;
        for (int pass = 1; pass <= ShufflePasses; ++pass) {
            for (std::size_t a = 1; a <= DeckSize; ++a) {
                std::uint16_t held = table.Deck[a];
                for (std::size_t b = 1; b <= DeckSize; ++b) {
                    if (coin() == 0 && b != a) {
                        std::swap(held, table.Deck[b]);
                    }
                }
                table.Deck[a] = held;
            }
        }
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_Shuffle_BranchOnTheCoin);

} // namespace

BENCHMARK_MAIN();
