/*
 * Hands texts to the page's clipboard and share calls, and maps the page's answer on sending to
 * the toolkit's Sending.
 */
#include "Clipboard.h"

#include "WebCalls.h"

namespace tk {

void copyToClipboard(const std::string& text) {
    tk_copy_to_clipboard(text.c_str());
}

Sending sendText(const std::string& text) {
    switch (tk_send_text(text.c_str())) {
    case PageSending::Copied:
        return Sending::Copied;
    case PageSending::Shared:
        return Sending::Shared;
    case PageSending::Cancelled:
        return Sending::Cancelled;
    case PageSending::Failed:
        // Failed, and any number outside the enum, both come out as Sending::Failed.
        break;
    }
    return Sending::Failed;
}

} // namespace tk
