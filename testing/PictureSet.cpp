/*
 * Writes the card pictures and the two backgrounds that the tests read, all as 24-bit bitmaps.
 * PictureFolder makes a temporary folder holding this set and makes it the current directory while
 * it lives. When it goes, the earlier directory is restored, before the folder member itself is
 * removed.
 */
#include "PictureSet.h"

#include "BmpWriter.h"

#include "CardTable.h"

#include <string>

namespace testcards {

namespace {
constexpr int CardWidth = 71;
constexpr int CardHeight = 100;
constexpr int Frame = 2;
} // namespace

tk::Color faceOf(std::uint16_t card) {
    // Each channel changes with the card value by a different step, so that swapped channels show.
    // For example, card 3 is (90, 155, 110).
    return tk::colorFromRgb(30 * card, 230 - 25 * card, 20 + 30 * card);
}

std::string card(std::uint16_t value) {
    return bmptest::bitmap24(CardWidth, CardHeight, [value](int x, int y) {
        const bool frame =
            x < Frame || y < Frame || x >= CardWidth - Frame || y >= CardHeight - Frame;
        // Card 0 is see-through all over. Other cards are see-through only in the two-pixel frame.
        return value == 0 || frame ? SeeThrough : faceOf(value);
    });
}

std::string pileBackground() {
    return bmptest::bitmap24(71, 172, PileBackground);
}

std::string table() {
    return bmptest::bitmap24(529, 201, Table);
}

std::string truncatedCard() {
    const std::string whole = card(3);
    // Keeping half the bytes cuts into the pixel rows while the header still gives the full size.
    return whole.substr(0, whole.size() / 2);
}

std::filesystem::path cardPath(const std::filesystem::path& folder, std::uint16_t value) {
    return folder / (std::to_string(value) + ".bmp");
}

void writePictureSet(const std::filesystem::path& folder) {
    bmptest::writeFile(folder / "blank.bmp", pileBackground());
    bmptest::writeFile(folder / "blank2.bmp", table());
    for (std::uint16_t value = 0; value <= WildCard; ++value) {
        bmptest::writeFile(cardPath(folder, value), card(value));
    }
}

PictureFolder::PictureFolder()
    : previous_(std::filesystem::current_path()) {
    // The set is written before the process moves into the folder, so the pictures are there when
    // the current directory changes.
    writePictureSet(folder_.path());
    std::filesystem::current_path(folder_.path());
}

PictureFolder::~PictureFolder() {
    std::filesystem::current_path(previous_);
}

} // namespace testcards
