#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace tk {

// A text the page handed over in memory of its own allocation, taken and freed.
inline std::string takePageText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

// The text as a JSON string, for the calls that hand the page a structure.
inline std::string jsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            static constexpr std::array<char, 17> Hex{"0123456789abcdef"};
            json += "\\u00";
            json += Hex[byte >> 4];
            json += Hex[byte & 0xF];
        } else {
            json += c;
        }
    }
    return json + '"';
}

} // namespace tk
