#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// The one way the reader reaches a file: opened and read by the platform's own calls, which
// live outside the reader's plain C++ (PosixFile.cpp here for Linux and Emscripten's file
// system, the Windows backend's Win32File.cpp on Windows).
namespace bmp::detail {

class RegularFile {
public:
    virtual ~RegularFile() = default;

    // How many bytes the file held when it was opened.
    virtual std::uint64_t size() const = 0;

    // Fills as much of the buffer as the file holds from the offset on; returns how much. A
    // read that fails, fails as cut short. Each read says its own offset, as pread does.
    virtual std::size_t readInto(std::uint64_t offset, std::span<std::uint8_t> buffer) const = 0;
};

// Opens the named file for reading, without waiting on it. Only a regular file on a disk is
// taken: one that cannot be opened, or a folder, a device, a pipe or a FIFO, fails as
// CannotOpen with the name and the platform's reason.
std::unique_ptr<RegularFile> openRegularFile(const std::string& name);

} // namespace bmp::detail
