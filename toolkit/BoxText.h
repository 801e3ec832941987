#pragma once

#include <string>

namespace tk {

// The window code breaks lines with line feed then carriage return. Each such pair, and each
// carriage return + line feed or lone line feed or carriage return, is one line break ('\n').
std::string withLineBreaks(const std::string& text);

// An error's text as the error box shows it: a full stop is added when the last character's
// code is above the full stop's own (after a letter, a digit or "?", but not after ".", " ",
// "!", ")" or ","). In UTF-8 the last byte of a character beyond ASCII is above it too.
std::string withFullStop(const std::string& text);

} // namespace tk
