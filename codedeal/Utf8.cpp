/*
 * Decodes UTF-8 one character at a time. utf8CharacterAt reads the character that starts at a byte
 * offset. utf8Length and isValidUtf8 walk the text by the byte count it returns, so a malformed
 * byte moves them on by exactly one.
 */
#include "Utf8.h"

namespace {

bool isContinuation(unsigned char byte) {
    // Continuation bytes have the form 10xxxxxx, and each carries six payload bits.
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0; // below it the character would be written overlong
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return {};
    }
    // A lead byte promising more bytes than remain, such as a 3-byte lead two bytes from the end,
    // yields the default: one invalid byte.
    if (text.size() - at < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return {};
        }
        // For E2 82 AC: the lead gives 0x2, then 0x2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C =
        // 0x20AC.
        codePoint = codePoint << 6U | (byte & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) {
        return {};
    }
    return {codePoint, length, true};
}

std::size_t utf8Length(std::string_view text) {
    std::size_t characters = 0;
    // Every result has bytes of at least one, so the loop always moves forward.
    for (std::size_t at = 0; at < text.size(); at += utf8CharacterAt(text, at).bytes) {
        ++characters;
    }
    return characters;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, at);
        if (!character.valid) {
            return false;
        }
        at += character.bytes;
    }
    return true;
}
