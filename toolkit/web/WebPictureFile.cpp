#include "PictureFile.h"

#include "WebCalls.h"

#include "bmp/BmpLimits.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <span>

namespace tk {

namespace {

constexpr int LargestFile = static_cast<int>(bmp::limits::MaxFileBytes);
static_assert(bmp::limits::MaxFileBytes == static_cast<std::uint64_t>(LargestFile));

} // namespace

// The whole file comes in one answer from the server, so it is decoded from memory; a failure
// found in its bytes gets the file's name, as the desktop's reader gives it.
bmp::Picture readPictureFile(const std::string& fileName) {
    unsigned char* bytes = nullptr;
    int size = 0;
    switch (tk_fetch_file(fileName.c_str(), LargestFile, &bytes, &size)) {
    case PageFetch::Fetched:
        break;
    case PageFetch::TooLarge:
        throw bmp::ReadError(bmp::Failure::Invalid, fileName,
                             std::to_string(size) + " bytes, more than any bitmap taken");
    case PageFetch::NoMemory:
        throw std::bad_alloc();
    default:
        throw bmp::ReadError(bmp::Failure::CannotOpen, fileName, "the page could not fetch it");
    }
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
    try {
        return bmp::decodeBmp(
            std::span<const std::uint8_t>(owned.get(), static_cast<std::size_t>(size)));
    } catch (const bmp::ReadError& error) {
        throw bmp::ReadError(error.failure(), fileName, error.detail());
    }
}

} // namespace tk
