#include "Simulation.h"

#include "DeckCoin.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The finaliser of splitmix64: neighbouring inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15U;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
}

SimulationResult emptyResult(const SimulationSettings& settings) {
    SimulationResult result;
    for (const BonusStrategy strategy : settings.strategies) {
        result.strategies.push_back(StrategyResult{strategy, {}, 0});
    }
    return result;
}

void countPositions(PositionCounts& positions, const CardTable& table) {
    for (std::size_t n = 1; n <= DeckSize; ++n) {
        ++positions[table.Deck[n] - 1U][n - 1];
    }
}

void playBlock(SimulationResult& result, std::uint64_t seed, std::uint64_t block,
               std::uint64_t tables) {
    DeckCoin coin(blockSeed(seed, block)); // the coin the window shuffles with
    CardTable drawn;
    for (std::uint64_t t = 0; t < tables; ++t) {
        drawTable(drawn, coin);
        countPositions(result.positions, drawn);
        for (StrategyResult& played : result.strategies) {
            CardTable table = drawn;
            played.refusedClicks += placeBonusCards(table, played.strategy);
            addValues(played.tally, sortedValues(table));
        }
    }
    result.tables += tables;
}

void addResult(SimulationResult& total, const SimulationResult& part) {
    total.tables += part.tables;
    for (std::size_t i = 0; i < total.strategies.size(); ++i) {
        total.strategies[i].tally += part.strategies[i].tally;
        total.strategies[i].refusedClicks += part.strategies[i].refusedClicks;
    }
    for (std::size_t value = 0; value < total.positions.size(); ++value) {
        for (std::size_t n = 0; n < DeckSize; ++n) {
            total.positions[value][n] += part.positions[value][n];
        }
    }
}

// The blocks, handed out one at a time to whichever thread is free.
class BlockQueue {
public:
    BlockQueue(std::uint64_t tables, std::uint64_t tablesPerBlock)
        : tables_(tables)
        , tablesPerBlock_(std::max<std::uint64_t>(1, tablesPerBlock))
        , blocks_((tables + tablesPerBlock_ - 1) / tablesPerBlock_) {}

    template <typename Play> void work(Play&& play) {
        for (std::uint64_t block = next_++; block < blocks_; block = next_++) {
            const std::uint64_t first = block * tablesPerBlock_;
            const std::uint64_t tables = std::min(tablesPerBlock_, tables_ - first);
            play(block, tables);
            played_ += tables;
        }
    }

    std::uint64_t played() const { return played_; }

private:
    std::uint64_t tables_;
    std::uint64_t tablesPerBlock_;
    std::uint64_t blocks_;
    std::atomic<std::uint64_t> next_ = 0;
    std::atomic<std::uint64_t> played_ = 0;
};

} // namespace

std::uint64_t blockSeed(std::uint64_t seed, std::uint64_t block) {
    return mix(mix(seed) ^ block);
}

// Each thread sums its blocks into a result of its own. The results are whole counts, so
// adding them up gives the same figures whichever thread played which block.
SimulationResult simulate(const SimulationSettings& settings, const ProgressReport& progress) {
    BlockQueue queue(settings.tables, settings.tablesPerBlock);
    const unsigned threads = std::max(1U, settings.threads);
    std::vector<SimulationResult> parts(threads, emptyResult(settings));

    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = threads;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            queue.work([&](std::uint64_t block, std::uint64_t tables) {
                playBlock(parts[i], settings.seed, block, tables);
            });
            const std::lock_guard lock(mutex);
            --running;
            finished.notify_one();
        });
    }
    if (progress) {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(200),
                                  [&] { return running == 0; })) {
            progress(queue.played());
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    SimulationResult result = emptyResult(settings);
    for (const SimulationResult& part : parts) {
        addResult(result, part);
    }
    return result;
}
