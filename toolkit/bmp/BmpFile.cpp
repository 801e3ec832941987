#include "BmpFailure.h"
#include "BmpLimits.h"
#include "BmpReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
        if (fd_ >= 0)
            ::close(fd_);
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
    if (file.get() < 0)
        detail::failCannotOpen(name, lastError());
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        detail::failCannotOpen(name, lastError());
    if (!S_ISREG(status.st_mode))
        detail::failCannotOpen(name, "not a regular file");
    if (std::uint64_t(status.st_size) > limits::maxFileBytes)
        detail::failInvalid(std::to_string(status.st_size) + " bytes, more than any bitmap taken");
    size = std::size_t(status.st_size);
    return file;
}

// Reads to the end, whatever the size was when the file was opened, but never past the limit.
std::vector<std::uint8_t> readToEnd(const FileDescriptor& file, std::size_t expectedSize) {
    std::vector<std::uint8_t> bytes(expectedSize + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::min<std::size_t>(2 * filled, limits::maxFileBytes + 1));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            detail::failTruncated("reading failed: " + lastError());
        if (got == 0)
            break;
        filled += std::size_t(got);
        if (filled > limits::maxFileBytes)
            detail::failInvalid("the file grew past the size of any bitmap taken");
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

// Failures found in the bytes get the file's name, as passed.
Picture readBmpFile(const std::string& name) {
    try {
        std::size_t size = 0;
        const FileDescriptor file = openRegularFile(name, size);
        return decodeBmp(readToEnd(file, size));
    } catch (const ReadError& error) {
        if (!error.fileName().empty()) {
            throw;
        }
        throw ReadError(error.failure(), name, error.detail());
    }
}

} // namespace bmp
