/*
 * Reaches files through POSIX calls. openRegularFile opens the file without blocking, checks with
 * fstat that it is a regular file and records its size at that moment. The descriptor is then
 * moved into a PosixFile, which reads at explicit offsets with pread, so reads share no file
 * position. The FileDescriptor wrapper closes the descriptor when its last owner is destroyed,
 * including when opening fails partway.
 */
#include "BmpFailure.h"
#include "RegularFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The reader's files on POSIX: Linux, and the file system of an Emscripten build.
namespace bmp::detail {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // The moved-from wrapper is left holding -1, so its destructor closes nothing and the
    // descriptor is closed only once.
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
    // Reads errno, so it must be called straight after the failing call, before anything else can
    // change errno.
    return std::strerror(errno);
}

class PosixFile final : public RegularFile {
public:
    PosixFile(FileDescriptor file, std::uint64_t size)
        : file_(std::move(file))
        , size_(size) {}

    std::uint64_t size() const override { return size_; }

    // Keeps reading from offset + filled until the buffer is full, because pread may return fewer
    // bytes than asked.
    std::size_t readInto(std::uint64_t offset, std::span<std::uint8_t> buffer) const override {
        std::size_t filled = 0;
        while (filled < buffer.size()) {
            const ssize_t got = ::pread(file_.get(), buffer.data() + filled, buffer.size() - filled,
                                        off_t(offset + filled));
            // A read interrupted by a signal is simply tried again.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                // Any other read error fails as Truncated, with the system's reason.
                failTruncated("reading failed: " + lastError());
            }
            // End of file: the count returned is then smaller than the buffer.
            if (got == 0) {
                break;
            }
            filled += std::size_t(got);
        }
        return filled;
    }

private:
    FileDescriptor file_;
    std::uint64_t size_;
};

} // namespace

// Non-blocking, so that a FIFO or a device named like a picture cannot stall the open; only a
// regular file is read.
std::unique_ptr<RegularFile> openRegularFile(const std::string& name) {
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        failCannotOpen(name, lastError());
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failCannotOpen(name, lastError());
    }
    if (!S_ISREG(status.st_mode)) {
        failCannotOpen(name, "not a regular file");
    }
    // The size is the one fstat saw; a file that shrinks afterwards gives shorter reads.
    return std::make_unique<PosixFile>(std::move(file), std::uint64_t(status.st_size));
}

} // namespace bmp::detail
