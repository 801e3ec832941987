#pragma once

#include "BmpReader.h"

#include <string>

// Raising the three failures. Each carries an English detail of what exactly was wrong, while
// what() is the German text the player sees.
namespace bmp::detail {

[[noreturn]] void failCannotOpen(const std::string& name, const std::string& reason);
[[noreturn]] void failInvalid(const std::string& reason);
[[noreturn]] void failTruncated(const std::string& reason);

} // namespace bmp::detail
