// Resident memory across 10,000 table refreshes in one process (offscreen, no notice): every
// refresh creates and releases a scratch bitmap and reads 30 picture files, so anything kept
// by mistake shows up as growth here.
#include "PictureSet.h"

#include "Application.h"
#include "Unit1.h"

#include "CardTable.h"
#include "RandomCoin.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int Refreshes = 10'000;
constexpr int WarmUp = 200; // fonts, caches and the allocator settle in the first refreshes

double residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6));
        }
    }
    return 0;
}

void TenThousandRefreshes(benchmark::State& state) {
    const testcards::PictureFolder folder;
    CardTable table;
    ShuffleDeck(table, RandomCoin(10));
    DealPiles(table);
    const auto form = tk::createForm<TForm1>(table);
    form->show();
    const auto refresh = [&] {
        table.BonusLeft = 0; // no notice
        form->Button2Click(form->Button2);
    };

    for (auto _ : state) {
        for (int i = 0; i < WarmUp; ++i) {
            refresh();
        }
        const double before = residentKiB();
        double peak = before;
        for (int i = 0; i < Refreshes; ++i) {
            refresh();
            if (i % 500 == 0) {
                peak = std::max(peak, residentKiB());
            }
        }
        const double after = residentKiB();
        state.counters["rss_before_KiB"] = before;
        state.counters["rss_peak_KiB"] = std::max(peak, after);
        state.counters["rss_after_KiB"] = after;
        state.counters["growth_KiB"] = after - before;
    }
}
BENCHMARK(TenThousandRefreshes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
