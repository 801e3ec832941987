// Loading one 71 x 100 24-bit card and drawing it onto a 71 x 172 pile: the toolkit's bitmap
// with transparency, beside Qt's own QImage load and QPainter::drawImage of the same file.
#include "PictureSet.h"
#include "TableLayout.h"

#include "Bitmap.h"
#include "Canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::uint16_t CardValue = 5;
constexpr int LastSlotTop = 4 * SlotStep;

struct CardFile {
    CardFile() { testcards::writePictureSet(folder.path()); }
    TempFolder folder;
    std::string path() const { return testcards::cardPath(folder.path(), CardValue).string(); }
};

void ToolkitLoadAndDrawCard(benchmark::State& state) {
    const CardFile file;
    const std::string path = file.path();
    tk::Bitmap pile(PileWidth, PileHeight, TableGreen);
    tk::Canvas canvas(pile);
    tk::Bitmap card;
    card.setTransparent(true);
    for (auto _ : state) {
        card.load(path);
        canvas.drawBitmap(0, LastSlotTop, card);
        benchmark::DoNotOptimize(pile.data());
    }
}
BENCHMARK(ToolkitLoadAndDrawCard);

// Qt's own load and draw of the same file: guessing the format, as QImage(fileName) does, or
// told it is a BMP, its quickest way to a picture from a file.
void QtLoadAndDrawCardAs(benchmark::State& state, const char* format) {
    const CardFile file;
    const QString path = QString::fromStdString(file.path());
    QImage pile(PileWidth, PileHeight, QImage::Format_RGB32);
    const RgbChannels green = channelsOf(TableGreen);
    pile.fill(QColor(green.red, green.green, green.blue));
    for (auto _ : state) {
        const QImage card(path, format);
        QPainter painter(&pile);
        painter.drawImage(0, LastSlotTop, card);
        painter.end();
        benchmark::DoNotOptimize(pile.constBits());
    }
}
BENCHMARK_CAPTURE(QtLoadAndDrawCardAs, Guessed, nullptr);
BENCHMARK_CAPTURE(QtLoadAndDrawCardAs, Bmp, "BMP");

} // namespace
