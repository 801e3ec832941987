#pragma once

#include <string>

// Each backend defines copyToClipboard (BACKENDS.md).
namespace tk {

// Puts the text (UTF-8) on the platform's clipboard as plain text, for the player to paste
// elsewhere.
void copyToClipboard(const std::string& text);

// How sendText handed the text on.
enum class Sending { Copied, Shared, Cancelled, Failed };

// Hands the text on for the player to send elsewhere: on a phone or a tablet whose browser has
// a share sheet, through that sheet (which the player may close without sending); everywhere
// else onto the clipboard. Returns once it is done.
Sending sendText(const std::string& text);

} // namespace tk
