/*
 * Tidies, normalises and vets text typed as a code or a name. tidyWhiteSpace walks the text one
 * UTF-8 character at a time and collapses white space. normaliseCodeText builds on it, lowering
 * ASCII and the three German capital umlauts byte by byte. refusalOfCodeText checks UTF-8 on the
 * raw text and its other limits on the normalised form, which is what goes into the key.
 */
#include "CodeText.h"

#include "Utf8.h"

#include <string>

namespace {

constexpr char32_t MiddleDot = 0x00B7;

bool isWhiteSpace(char32_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Unicode's control characters (general category Cc). Those that are white space never reach
// the check: normalising has made them spaces.
bool isControl(char32_t c) {
    return c <= 0x001F || (c >= 0x007F && c <= 0x009F);
}

// Ä, Ö and Ü are C3 84, C3 96 and C3 9C in UTF-8; their small letters differ in the second byte
// by 0x20, as the ASCII letters do.
constexpr char UmlautLead = '\xC3';
bool isCapitalUmlautTail(char byte) {
    return byte == '\x84' || byte == '\x96' || byte == '\x9C';
}

std::string_view nounOf(CodeTextRole role) {
    return role == CodeTextRole::Code ? "Code" : "Name";
}

} // namespace

std::string tidyWhiteSpace(std::string_view text) {
    std::string tidy;
    tidy.reserve(text.size());
    bool spaceOwed = false;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, at);
        if (character.valid && isWhiteSpace(character.codePoint)) {
            // A leading run owes nothing because tidy is still empty, and a trailing run's owed
            // space is never written, so both ends lose their white space: "  a \t b " becomes "a
            // b".
            spaceOwed = !tidy.empty();
        } else {
            if (spaceOwed) {
                tidy += ' ';
                spaceOwed = false;
            }
            // Invalid bytes are not treated as white space and are copied as they stand.
            tidy.append(text.substr(at, character.bytes));
        }
        at += character.bytes;
    }
    return tidy;
}

std::string normaliseCodeText(std::string_view text) {
    std::string normal = tidyWhiteSpace(text);
    for (std::size_t i = 0; i < normal.size(); ++i) {
        char& byte = normal[i];
        // Bytes of multi-byte characters are all above 0x7F, so they never fall in A to Z.
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        } else if (byte == UmlautLead && i + 1 < normal.size() &&
                   isCapitalUmlautTail(normal[i + 1])) {
            normal[i + 1] = static_cast<char>(normal[i + 1] + 0x20);
            ++i;
        }
    }
    return normal;
}

std::optional<std::string> refusalOfCodeText(std::string_view text, CodeTextRole role) {
    const std::string noun = "Der " + std::string(nounOf(role));
    // Validity is checked on the raw text first, so the loop below steps over whole characters and
    // counts code points.
    if (!isValidUtf8(text)) {
        return noun + " ist kein gültiger UTF-8-Text.";
    }
    const std::string normal = normaliseCodeText(text);
    if (normal.empty()) {
        return noun + " ist leer.";
    }
    std::size_t characters = 0;
    for (std::size_t at = 0; at < normal.size(); ++characters) {
        const Utf8Character character = utf8CharacterAt(normal, at);
        if (character.codePoint == MiddleDot) {
            return noun + " darf keinen Mittelpunkt (·) enthalten, er trennt die Felder der "
                          "Prüfzeile.";
        }
        if (isControl(character.codePoint)) {
            return noun + " enthält ein Steuerzeichen.";
        }
        at += character.bytes;
    }
    // The count is taken in code points of the normalised text, so 64 letters with extra spaces
    // around them pass, while 65 letters do not.
    if (characters > MaxCodeTextCharacters) {
        return noun + " ist länger als " + std::to_string(MaxCodeTextCharacters) + " Zeichen.";
    }
    return std::nullopt;
}
