#include "Clipboard.h"

#include "WebCalls.h"

namespace tk {

void copyToClipboard(const std::string& text) {
    tk_copy_to_clipboard(text.c_str());
}

Sending sendText(const std::string& text) {
    switch (tk_send_text(text.c_str())) {
    case PageCopied:
        return Sending::Copied;
    case PageShared:
        return Sending::Shared;
    case PageCancelled:
        return Sending::Cancelled;
    default:
        return Sending::Failed;
    }
}

} // namespace tk
