// The yardstick for the page's first frame: fills the canvas with the table green through one
// call into the page, in the bytes the program hands the page for its pictures, then shows the
// window.
#include "TableLayout.h"

#include <cstdint>
#include <vector>

extern "C" {
void floor_paint(const std::uint8_t* rgba, int width, int height);
void floor_show();
}

int main() {
    constexpr int width = TableWidth;
    constexpr int height = TableTop + TableHeight;
    constexpr RgbChannels green = channelsOf(TableGreen);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(green.red);
        rgba[i + 1] = static_cast<std::uint8_t>(green.green);
        rgba[i + 2] = static_cast<std::uint8_t>(green.blue);
        rgba[i + 3] = 0xFF;
    }
    floor_paint(rgba.data(), width, height);
    floor_show();
}
