#include "BmpFailure.h"
#include "BmpLayout.h"
#include "BmpLimits.h"
#include "BmpPixels.h"
#include "BmpReader.h"
#include "PixelRows.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace bmp {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string lastError() {
    return std::strerror(errno);
}

// Non-blocking, so that a FIFO or a device named like a picture cannot stall the open; only a
// regular file is read.
FileDescriptor openRegularFile(const std::string& name, std::size_t& size) {
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        detail::failCannotOpen(name, lastError());
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        detail::failCannotOpen(name, lastError());
    }
    if (!S_ISREG(status.st_mode)) {
        detail::failCannotOpen(name, "not a regular file");
    }
    if (std::uint64_t(status.st_size) > limits::MaxFileBytes) {
        detail::failInvalid(std::to_string(status.st_size) + " bytes, more than any bitmap taken");
    }
    size = std::size_t(status.st_size);
    return file;
}

// Fills as much of the buffer as the file holds from the offset on; returns how much.
std::size_t readInto(const FileDescriptor& file, std::uint64_t offset,
                     std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = ::pread(file.get(), buffer.data() + filled, buffer.size() - filled,
                                    off_t(offset + filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            detail::failTruncated("reading failed: " + lastError());
        }
        if (got == 0) {
            break;
        }
        filled += std::size_t(got);
    }
    return filled;
}

// Up to count bytes from the offset on; fewer only where the file ends.
std::vector<std::uint8_t> readAt(const FileDescriptor& file, std::uint64_t offset,
                                 std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    bytes.resize(readInto(file, offset, bytes));
    return bytes;
}

std::vector<std::uint8_t> readExactly(const FileDescriptor& file, std::uint64_t offset,
                                      std::size_t count, const char* what) {
    std::vector<std::uint8_t> bytes = readAt(file, offset, count);
    if (bytes.size() < count) {
        detail::failTruncated(std::string("the file ends inside ") + what);
    }
    return bytes;
}

// Run-length data has no stated size: it runs to the end of the file, whatever the size was
// when the file was opened, but never past the limit.
std::vector<std::uint8_t> readToEnd(const FileDescriptor& file, std::uint64_t offset,
                                    std::size_t expectedSize) {
    const std::size_t limit = limits::MaxFileBytes - offset;
    std::vector<std::uint8_t> bytes(std::min(expectedSize, limit) + 1);
    std::size_t filled = readInto(file, offset, bytes);
    while (filled == bytes.size() && filled <= limit) {
        bytes.resize(std::min<std::size_t>(2 * filled, limit + 1));
        filled += readInto(file, offset + filled, std::span(bytes).subspan(filled));
    }
    if (filled > limit) {
        detail::failInvalid("the file grew past the size of any bitmap taken");
    }
    bytes.resize(filled);
    return bytes;
}

// The headers first, and then only what they say the picture needs: a file that is no bitmap
// fails after a few bytes, however large it is, and what lies between the palette and the
// pixels is never read.
Picture readPicture(const FileDescriptor& file, std::size_t size) {
    const std::vector<std::uint8_t> start = readAt(file, 0, detail::HeadersSizeAtMost);
    if (start.empty()) {
        return {};
    }
    const detail::BitmapLayout layout = detail::readLayout(start, std::max(size, start.size()));
    const std::vector<std::uint8_t> palette =
        readExactly(file, layout.paletteOffset, detail::paletteSize(layout), "the palette");
    const std::uint64_t available = size - std::min(size, layout.pixelOffset);
    const std::vector<std::uint8_t> pixels =
        detail::isRunLength(layout)
            ? readToEnd(file, layout.pixelOffset, std::size_t(available))
            : readExactly(file, layout.pixelOffset, detail::storedPixelsSize(layout, available),
                          "the pixels");
    return detail::decodePixels(layout, palette, pixels);
}

} // namespace

// Failures found in the bytes get the file's name, as passed.
Picture readBmpFile(const std::string& name) {
    try {
        std::size_t size = 0;
        const FileDescriptor file = openRegularFile(name, size);
        return readPicture(file, size);
    } catch (const ReadError& error) {
        if (!error.fileName().empty()) {
            throw;
        }
        throw ReadError(error.failure(), name, error.detail());
    }
}

} // namespace bmp
