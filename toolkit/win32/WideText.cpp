/*
 * Converts between UTF-8 and UTF-16 in two calls each: the first measures the result, the second
 * writes it into a buffer of exactly that length.
 */
#include "WideText.h"

#include <windows.h>

namespace tk {

std::wstring toWide(const std::string& text) {
    // Returns early because a length of 0 makes MultiByteToWideChar fail instead of reporting 0.
    if (text.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // The explicit input length means no terminating null is counted or written.
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string toUtf8(const wchar_t* text, int length) {
    if (length <= 0) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string toUtf8(const std::wstring& text) {
    return toUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace tk
