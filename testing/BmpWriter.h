#pragma once

#include "Color.h"

#include <filesystem>
#include <functional>
#include <string>

// Small Windows bitmap files in the toolkit's colours for tests and benchmarks, laid out by the
// builder in BmpBuilder.h. A file's bytes are kept in a std::string.
namespace bmptest {

using PixelAt = std::function<tk::Color(int x, int y)>;

// A 24-bit bottom-up bitmap; the pixel function is asked in picture coordinates, top row 0.
std::string bitmap24(int width, int height, const PixelAt& pixelAt);
std::string bitmap24(int width, int height, tk::Color fill);

// A 1-bit bitmap with a black (index 0) and white (index 1) palette.
std::string monochrome(int width, int height, const std::function<bool(int x, int y)>& whiteAt);

void writeFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace bmptest
