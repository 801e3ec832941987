/*
 * Makes a new folder with a random numeric name under the system temporary folder. It tries up to
 * 100 names before throwing, and removes the folder with all its contents on destruction, ignoring
 * any error.
 */
#include "TempFolder.h"

#include <random>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder() {
    std::random_device entropy;
    std::mt19937_64 names(entropy());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("quendelhof-" + std::to_string(names()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder in " + base.string());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
