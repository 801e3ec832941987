// The yardstick for the page's first frame: fills the canvas with the table green through one
// call into the page, as the program hands the page its pictures' pixels, then shows the window.
#include "TableLayout.h"

#include <cstdint>
#include <vector>

extern "C" {
void floor_paint(const std::uint32_t* pixels, int width, int height);
void floor_show();
}

int main() {
    constexpr int width = TableWidth;
    constexpr int height = TableTop + TableHeight;
    // 0xAARRGGBB, as the toolkit's canvases hold their pixels.
    constexpr RgbChannels green = channelsOf(TableGreen);
    constexpr std::uint32_t pixel = 0xFF000000U | static_cast<std::uint32_t>(green.red) << 16U |
                                    static_cast<std::uint32_t>(green.green) << 8U |
                                    static_cast<std::uint32_t>(green.blue);
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, pixel);
    floor_paint(pixels.data(), width, height);
    floor_show();
}
