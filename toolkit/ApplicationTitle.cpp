#include "ApplicationTitle.h"

#include <algorithm>
#include <cctype>

namespace tk {

namespace {

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

// Program file names are ASCII; both kinds of path separator end a folder name.
std::string titleFromProgramFile(const std::string& path) {
    const std::size_t folderEnd = path.find_last_of("/\\");
    std::string name = path.substr(folderEnd == std::string::npos ? 0 : folderEnd + 1);
    name = name.substr(0, name.find('.'));
    std::transform(name.begin(), name.end(), name.begin(), lower);
    if (!name.empty()) {
        name.front() = upper(name.front());
    }
    return name;
}

} // namespace tk
