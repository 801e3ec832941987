#include "Clipboard.h"

namespace tk {

// A desktop has no share sheet that a player would send a line of text with: it goes onto the
// clipboard, to be pasted into a chat.
Sending sendText(const std::string& text) {
    copyToClipboard(text);
    return Sending::Copied;
}

} // namespace tk
