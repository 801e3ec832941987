#pragma once

#include "Color.h"

#include "TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The picture set that the tests and the benchmarks write for themselves, with the names the
// program reads. Every card is 71 x 100: a see-through frame two pixels wide around a face of
// the card's own colour; 0.bmp is see-through all over. Red, green and blue differ in every
// colour shown, so that a channel shown in the place of another shows.
namespace testcards {

inline constexpr tk::Color SeeThrough = 0x00FF00FF;
inline constexpr tk::Color PileBackground = tk::colorFromRgb(0x80, 0x70, 0x60); // blank.bmp
inline constexpr tk::Color Table = 0x00224411; // blank2.bmp, also at (500, 100)
tk::Color faceOf(std::uint16_t card);

std::string card(std::uint16_t value);
std::string pileBackground();
std::string table();
// A card picture whose header promises more pixels than the file holds.
std::string truncatedCard();

// Writes blank.bmp, blank2.bmp and 0.bmp to 7.bmp into the folder.
void writePictureSet(const std::filesystem::path& folder);
// The file name of one card in that folder.
std::filesystem::path cardPath(const std::filesystem::path& folder, std::uint16_t value);

// A temporary folder holding the set, the current directory while it lives: the window reads
// its pictures from there.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

private:
    TempFolder folder_;
    std::filesystem::path previous_;
};

} // namespace testcards
