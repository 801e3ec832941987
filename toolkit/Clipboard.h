#pragma once

#include <string>

// Each backend defines copyToClipboard (BACKENDS.md).
namespace tk {

// Puts the text (UTF-8) on the platform's clipboard as plain text, for the player to paste
// elsewhere.
void copyToClipboard(const std::string& text);

} // namespace tk
