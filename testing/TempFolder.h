#pragma once

#include <filesystem>
#include <string>

// A new, empty folder in the system's temporary folder, removed with everything in it when the
// object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path filePath(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
