/*
 * Joins lines with a '\n' after each, and turns every '\n' into CR LF when text leaves.
 */
#include "TextLines.h"

namespace tk {

std::string memoTextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string memoLineAfter(const std::string& textBefore, const std::string& line) {
    // "ab" before "c" gives "\nc\n"; empty text or text ending in '\n' gets no leading break.
    const bool lastLineOpen = !textBefore.empty() && textBefore.back() != '\n';
    return (lastLineOpen ? "\n" : "") + line + '\n';
}

std::string withCrLf(const std::string& text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

} // namespace tk
