#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One character of UTF-8 text: its code point and how many bytes it takes. A byte that does
// not begin a well-formed character (overlong, a surrogate, past U+10FFFF, cut short) is one
// byte long and not valid.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t bytes = 1;
    bool valid = false;
};

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// The number of characters, each malformed byte counting as one.
std::size_t utf8Length(std::string_view text);

bool isValidUtf8(std::string_view text);
