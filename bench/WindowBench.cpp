// One table refresh of the window (30 card loads and draws, totals, sorted list, no notice),
// beside the same 30 loads and draws done with QImage and QPainter directly.
#include "PictureSet.h"
#include "TableLayout.h"

#include "Application.h"
#include "Unit1.h"

#include "CardTable.h"
#include "RandomCoin.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::uint64_t FixedSeed = 2005;

// Deals from a fixed seed, so every run and both benchmarks draw the same table.
CardTable dealtTable() {
    CardTable table;
    ShuffleDeck(table, RandomCoin(FixedSeed));
    DealPiles(table);
    return table;
}

void WindowRefresh(benchmark::State& state) {
    const testcards::PictureFolder folder;
    CardTable table = dealtTable();
    const auto form = tk::createForm<TForm1>(table);
    form->show();
    for (auto _ : state) {
        table.BonusLeft = 0; // no notice
        form->Button2Click(form->Button2);
    }
}
BENCHMARK(WindowRefresh)->Unit(benchmark::kMicrosecond);

// The card files are opened by relative names, which QImage resolves against the current
// directory.
void QtThirtyLoadsAndDraws(benchmark::State& state) {
    const testcards::PictureFolder folder;
    const CardTable table = dealtTable();
    std::array<QImage, PileCount> piles;
    for (QImage& pile : piles) {
        pile = QImage(PileWidth, PileHeight, QImage::Format_RGB32);
        pile.fill(Qt::darkGreen);
    }
    for (auto _ : state) {
        // Table piles and slots count from 1 and the image array from 0, hence p - 1. Each pile
        // gets its own painter, which ends painting when that pile's loop closes.
        for (std::size_t p = 1; p <= PileCount; ++p) {
            QPainter painter(&piles[p - 1]);
            for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
                const QImage card(QStringLiteral("%1.bmp").arg(table.Piles[p][s]));
                // Each slot sits 18 pixels below the one before it: slot 1 at y = 0, slot 5 at y =
                // 72.
                painter.drawImage(0, 18 * static_cast<int>(s - 1), card);
            }
        }
        // Only the first pile's bits are handed to DoNotOptimize, though every pile is drawn.
        benchmark::DoNotOptimize(piles[0].constBits());
    }
}
BENCHMARK(QtThirtyLoadsAndDraws)->Unit(benchmark::kMicrosecond);

} // namespace
