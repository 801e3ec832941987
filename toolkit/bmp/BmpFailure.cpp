/*
 * Throws a ReadError of each failure kind; only CannotOpen carries the name, and readBmpFile adds
 * it to the others.
 */
#include "BmpFailure.h"

namespace bmp::detail {

void failCannotOpen(const std::string& name, const std::string& reason) {
    throw ReadError(Failure::CannotOpen, name, reason);
}

void failInvalid(const std::string& reason) {
    throw ReadError(Failure::Invalid, {}, reason);
}

void failTruncated(const std::string& reason) {
    throw ReadError(Failure::Truncated, {}, reason);
}

} // namespace bmp::detail
