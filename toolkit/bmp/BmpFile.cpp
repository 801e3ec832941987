#include "BmpFailure.h"
#include "BmpLayout.h"
#include "BmpLimits.h"
#include "BmpPixels.h"
#include "BmpReader.h"
#include "PixelRows.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bmp {
namespace {

#ifdef _WIN32

// On Windows a file is a handle, opened from the name as UTF-16.
class FileDescriptor {
public:
    explicit FileDescriptor(HANDLE handle)
        : handle_(handle) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::string lastError() {
    return "Windows error " + std::to_string(::GetLastError());
}

// The program's names are UTF-8; a name that is not cannot name a file.
std::wstring wideName(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(),
                                             int(name.size()), nullptr, 0);
    if (length <= 0) {
        detail::failCannotOpen(name, "the name is not UTF-8");
    }
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), int(name.size()), wide.data(),
                          length);
    return wide;
}

// Shared with writers, as other programs open pictures. Only a file on a disk is read: a
// device name such as NUL or CON, or a pipe, opens as something else and fails here, as does
// a folder, which CreateFileW does not open without backup semantics.
FileDescriptor openRegularFile(const std::string& name, std::size_t& size) {
    const std::wstring wide = wideName(name);
    FileDescriptor file(::CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        detail::failCannotOpen(name, lastError());
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        detail::failCannotOpen(name, "not a file on a disk");
    }
    // The size and the kind only: the whole of a handle's information asks for its volume's
    // serial number too, which took wine up to a millisecond a file here.
    FILE_STANDARD_INFO information{};
    if (!::GetFileInformationByHandleEx(file.get(), FileStandardInfo, &information,
                                        sizeof(information))) {
        detail::failCannotOpen(name, lastError());
    }
    if (information.Directory) {
        detail::failCannotOpen(name, "a folder");
    }
    const auto bytes = std::uint64_t(information.EndOfFile.QuadPart);
    if (bytes > limits::MaxFileBytes) {
        detail::failInvalid(std::to_string(bytes) + " bytes, more than any bitmap taken");
    }
    size = std::size_t(bytes);
    return file;
}

// Fills as much of the buffer as the file holds from the offset on; returns how much. Each
// read says its own offset, as pread does, so the handle's file pointer plays no part.
std::size_t readInto(const FileDescriptor& file, std::uint64_t offset,
                     std::span<std::uint8_t> buffer) {
    constexpr std::size_t MostAtOnce = 1U << 30;
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const std::uint64_t at = offset + filled;
        OVERLAPPED place{};
        place.Offset = DWORD(at & 0xFFFFFFFFU);
        place.OffsetHigh = DWORD(at >> 32);
        const DWORD wanted = DWORD(std::min(buffer.size() - filled, MostAtOnce));
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer.data() + filled, wanted, &got, &place)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                break;
            }
            detail::failTruncated("reading failed: " + lastError());
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    return filled;
}

#else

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

#endif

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

// Uncompressed rows are read a band at a time into one buffer and decoded as they come in, so
// that a large picture is never in memory twice over, as the file's bytes and as pixels.
constexpr std::size_t BandBytes = std::size_t{64} * 1024;

Picture readRowsInBands(const FileDescriptor& file, const detail::BitmapLayout& layout,
                        const detail::Palette& palette, std::uint64_t available) {
    const std::size_t stride = detail::rowStride(layout);
    const auto height = std::size_t(layout.height);
    // Fails, as cut short, where the file holds fewer rows than the headers ask for.
    detail::storedPixelsSize(layout, available);
    Picture picture = detail::blankPicture(layout, 0);
    const std::size_t rowsPerBand = std::max<std::size_t>(1, BandBytes / stride);
    std::vector<std::uint8_t> band(std::min(rowsPerBand, height) * stride);
    for (std::size_t row = 0; row < height; row += rowsPerBand) {
        const auto rows = std::span(band).first(std::min(rowsPerBand, height - row) * stride);
        if (readInto(file, layout.pixelOffset + std::uint64_t{row} * stride, rows) < rows.size()) {
            detail::failTruncated("the file ends inside the pixels");
        }
        detail::decodeUncompressedRows(rows, layout, palette, row, picture);
    }
    return picture;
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
    if (!detail::isRunLength(layout)) {
        const bool indexed = layout.encoding == detail::Encoding::Indexed;
        return readRowsInBands(file, layout,
                               indexed ? detail::readPalette(palette, layout) : detail::Palette{},
                               available);
    }
    const std::vector<std::uint8_t> pixels =
        readToEnd(file, layout.pixelOffset, std::size_t(available));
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
