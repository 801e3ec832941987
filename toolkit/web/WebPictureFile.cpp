#include "PictureFile.h"

#include "WebCalls.h"

#include "bmp/BmpLimits.h"

#include <cstdlib>
#include <memory>
#include <span>

namespace tk {

// The whole file comes in one answer from the server, so it is decoded from memory; a failure
// found in its bytes gets the file's name, as the desktop's reader gives it.
bmp::Picture readPictureFile(const std::string& fileName) {
    unsigned char* bytes = nullptr;
    int size = 0;
    if (tk_fetch_file(fileName.c_str(), &bytes, &size) != 0) {
        throw bmp::ReadError(bmp::Failure::CannotOpen, fileName, "the page could not fetch it");
    }
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
    const auto length = static_cast<std::size_t>(size);
    if (length > bmp::limits::MaxFileBytes) {
        throw bmp::ReadError(bmp::Failure::Invalid, fileName,
                             std::to_string(length) + " bytes, more than any bitmap taken");
    }
    try {
        return bmp::decodeBmp(std::span<const std::uint8_t>(owned.get(), length));
    } catch (const bmp::ReadError& error) {
        throw bmp::ReadError(error.failure(), fileName, error.detail());
    }
}

} // namespace tk
