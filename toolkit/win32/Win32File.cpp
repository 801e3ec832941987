#include "BmpFailure.h"
#include "RegularFile.h"

#include <algorithm>
#include <utility>

#include <windows.h>

// The bitmap reader's files on Windows. Part of the reader, which every Windows program and
// test links; it lives here because only a backend includes the platform's headers.
namespace bmp::detail {
namespace {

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
        failCannotOpen(name, "the name is not UTF-8");
    }
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), int(name.size()), wide.data(),
                          length);
    return wide;
}

class Win32File final : public RegularFile {
public:
    Win32File(FileDescriptor file, std::uint64_t size)
        : file_(std::move(file))
        , size_(size) {}

    std::uint64_t size() const override { return size_; }

    // The handle's file pointer plays no part: each read says its offset.
    std::size_t readInto(std::uint64_t offset, std::span<std::uint8_t> buffer) const override {
        constexpr std::size_t MostAtOnce = 1U << 30;
        std::size_t filled = 0;
        while (filled < buffer.size()) {
            const std::uint64_t at = offset + filled;
            OVERLAPPED place{};
            place.Offset = DWORD(at & 0xFFFFFFFFU);
            place.OffsetHigh = DWORD(at >> 32);
            const DWORD wanted = DWORD(std::min(buffer.size() - filled, MostAtOnce));
            DWORD got = 0;
            if (!::ReadFile(file_.get(), buffer.data() + filled, wanted, &got, &place)) {
                if (::GetLastError() == ERROR_HANDLE_EOF) {
                    break;
                }
                failTruncated("reading failed: " + lastError());
            }
            if (got == 0) {
                break;
            }
            filled += got;
        }
        return filled;
    }

private:
    FileDescriptor file_;
    std::uint64_t size_;
};

} // namespace

// Shared with writers, as other programs open pictures. Only a file on a disk is read: a
// device name such as NUL or CON, or a pipe, opens as something else and fails here, as does
// a folder, which CreateFileW does not open without backup semantics.
std::unique_ptr<RegularFile> openRegularFile(const std::string& name) {
    const std::wstring wide = wideName(name);
    FileDescriptor file(::CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        failCannotOpen(name, lastError());
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        failCannotOpen(name, "not a file on a disk");
    }
    // The size and the kind only: the whole of a handle's information asks for its volume's
    // serial number too, which took wine up to a millisecond a file here.
    FILE_STANDARD_INFO information{};
    if (!::GetFileInformationByHandleEx(file.get(), FileStandardInfo, &information,
                                        sizeof(information))) {
        failCannotOpen(name, lastError());
    }
    if (information.Directory) {
        failCannotOpen(name, "a folder");
    }
    return std::make_unique<Win32File>(std::move(file),
                                       std::uint64_t(information.EndOfFile.QuadPart));
}

} // namespace bmp::detail
