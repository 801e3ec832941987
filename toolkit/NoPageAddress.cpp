#include "PageAddress.h"

namespace tk {

// A desktop program is started without an address.
std::optional<std::string> pageAddressField(const std::string& /*name*/) {
    return std::nullopt;
}

} // namespace tk
