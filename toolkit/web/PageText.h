#pragma once

#include <cstdlib>
#include <memory>
#include <string>

namespace tk {

// A text the page handed over in memory of its own allocation, taken and freed.
inline std::string takePageText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

} // namespace tk
