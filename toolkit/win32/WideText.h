#pragma once

#include <string>

namespace tk {

// The toolkit's UTF-8 texts as the UTF-16 that the Windows API takes, and back.
std::wstring toWide(const std::string& text);
std::string toUtf8(const std::wstring& text);
std::string toUtf8(const wchar_t* text, int length);

} // namespace tk
