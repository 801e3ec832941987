#include "Clipboard.h"

#include "WebCalls.h"

namespace tk {

void copyToClipboard(const std::string& text) {
    tk_copy_to_clipboard(text.c_str());
}

} // namespace tk
