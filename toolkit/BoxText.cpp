#include "BoxText.h"

namespace tk {

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr unsigned char FullStop = '.';

bool isBreak(char c) {
    return c == LineFeed || c == CarriageReturn;
}

} // namespace

std::string withLineBreaks(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!isBreak(c)) {
            shown += c;
            continue;
        }
        shown += LineFeed;
        // A break is one or two characters: the second belongs to it when it is the other kind.
        if (i + 1 < text.size() && isBreak(text[i + 1]) && text[i + 1] != c) {
            ++i;
        }
    }
    return shown;
}

std::string withFullStop(const std::string& text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > FullStop) {
        return text + static_cast<char>(FullStop);
    }
    return text;
}

} // namespace tk
