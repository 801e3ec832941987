#include "BmpFailure.h"

namespace bmp::detail {

void failCannotOpen(const std::string& name, const std::string& reason) {
    throw ReadError(Failure::CannotOpen, "Datei " + name + " kann nicht geöffnet werden",
                    name + ": " + reason);
}

void failInvalid(const std::string& reason) {
    throw ReadError(Failure::Invalid, "Bitmap ist ungültig", reason);
}

void failTruncated(const std::string& reason) {
    throw ReadError(Failure::Truncated, "Stream-Lesefehler", reason);
}

} // namespace bmp::detail
