#include "Simulation.h"

#include "CodeCoin.h"
#include "DeckCoin.h"
#include "ExactCount.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <list>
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
        result.strategies.push_back(StrategyResult{strategy, {}});
    }
    result.pileSets.assign(dealtPileSets().size(), 0);
    return result;
}

void countDeal(SimulationResult& result, const CardTable& table) {
    for (std::size_t n = 1; n <= DeckSize; ++n) {
        ++result.positions[table.Deck[n] - 1U][n - 1];
    }
    ++result.pileSets[pileSetIndexOf(dealtPileSets(), table)];
}

template <typename Shuffle>
void playTables(SimulationResult& result, std::uint64_t tables, Shuffle&& shuffle) {
    CardTable drawn;
    for (std::uint64_t t = 0; t < tables; ++t) {
        shuffle(drawn);
        // The deal is all the shuffle tests look at; the strategies need the refreshed table.
        if (result.strategies.empty()) {
            DealPiles(drawn);
        } else {
            dealShuffledDeck(drawn);
        }
        countDeal(result, drawn);
        for (StrategyResult& played : result.strategies) {
            addPlayedTable(played.tally, drawn, played.strategy);
        }
    }
    result.tables += tables;
}

void playBlock(SimulationResult& result, const SimulationSettings& settings, std::uint64_t block,
               std::uint64_t tables) {
    if (settings.codeDeals) {
        const CodeDeals& deals = *settings.codeDeals;
        // The deal number of the block's first table, less one; tables are dealt from 1.
        std::uint64_t deal = block * std::max<std::uint64_t>(1, settings.tablesPerBlock);
        playTables(result, tables, [&](CardTable& table) {
            CodeCoin coin(codeDealKey(deals.code, deals.name, static_cast<std::uint32_t>(++deal)));
            ShuffleDeck(table, coin);
        });
        return;
    }
    const std::uint64_t seed = blockSeed(settings.seed, block);
    if (settings.shuffle) {
        playTables(result, tables, settings.shuffle(seed));
        return;
    }
    DeckCoin coin(seed); // the coin the window shuffles with
    playTables(result, tables, [&coin](CardTable& table) { ShuffleDeck(table, coin); });
}

void addResult(SimulationResult& total, const SimulationResult& part) {
    total.tables += part.tables;
    for (std::size_t i = 0; i < total.strategies.size(); ++i) {
        total.strategies[i].tally += part.strategies[i].tally;
    }
    for (std::size_t value = 0; value < total.positions.size(); ++value) {
        for (std::size_t n = 0; n < DeckSize; ++n) {
            total.positions[value][n] += part.positions[value][n];
        }
    }
    for (std::size_t i = 0; i < total.pileSets.size(); ++i) {
        total.pileSets[i] += part.pileSets[i];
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
    std::uint64_t blocks() const { return blocks_; }
    // Hands out no more blocks.
    void stop() { next_ = blocks_; }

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
    const auto threads = static_cast<unsigned>(
        std::clamp<std::uint64_t>(settings.threads, 1, std::max<std::uint64_t>(1, queue.blocks())));

    // Each part is made before its thread starts, so a thread never allocates, and a part that
    // cannot be made is a thread that is not started.
    std::list<SimulationResult> parts;
    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = 0;
    std::vector<std::thread> workers;
    std::string problem;
    std::exception_ptr failure; // the first thing that went wrong while playing
    try {
        for (unsigned i = 0; i < threads; ++i) {
            SimulationResult& part = parts.emplace_back(emptyResult(settings));
            {
                const std::lock_guard lock(mutex);
                ++running;
            }
            try {
                workers.emplace_back([&, target = &part] {
                    std::exception_ptr caught;
                    try {
                        queue.work([&](std::uint64_t block, std::uint64_t tables) {
                            playBlock(*target, settings, block, tables);
                        });
                    } catch (...) {
                        caught = std::current_exception();
                        queue.stop();
                    }
                    const std::lock_guard lock(mutex);
                    failure = failure ? failure : caught;
                    --running;
                    finished.notify_one();
                });
            } catch (...) {
                const std::lock_guard lock(mutex);
                --running;
                parts.pop_back();
                throw;
            }
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (workers.empty()) {
        // Not one thread: the calling thread plays every block itself.
        SimulationResult& part = parts.emplace_back(emptyResult(settings));
        queue.work([&](std::uint64_t block, std::uint64_t tables) {
            playBlock(part, settings, block, tables);
        });
    } else if (progress) {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(200),
                                  [&] { return running == 0; })) {
            progress(queue.played());
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }

    SimulationResult result = emptyResult(settings);
    for (const SimulationResult& part : parts) {
        addResult(result, part);
    }
    result.threadsAsked = threads;
    result.threadsStarted = static_cast<unsigned>(workers.size());
    result.threadProblem = problem;
    return result;
}
