/*
 * Reads a field of the page's address, telling a missing field (null) apart from an empty one.
 */
#include "PageAddress.h"

#include "PageText.h"
#include "WebCalls.h"

namespace tk {

std::optional<std::string> pageAddressField(const std::string& name) {
    char* const value = tk_page_address_field(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return takePageText(value);
}

} // namespace tk
