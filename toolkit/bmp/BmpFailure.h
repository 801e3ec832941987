#pragma once

#include "BmpReader.h"

#include <string>

// Raising the three failures, each with an English detail of what exactly was wrong. Only the
// file's opening knows its name; reading a file adds the name to the other two.
namespace bmp::detail {

[[noreturn]] void failCannotOpen(const std::string& name, const std::string& reason);
[[noreturn]] void failInvalid(const std::string& reason);
[[noreturn]] void failTruncated(const std::string& reason);

} // namespace bmp::detail
