#pragma once

#include <optional>
#include <string>

namespace tk {

// One field of the address the page was opened with, after its '#': "#code=Eberesche&name=Grauwolf"
// has the fields code and name, percent-decoded as the browser decodes a query. None for a field
// the address lacks; none at all for a program on the desktop, which is opened without one.
std::optional<std::string> pageAddressField(const std::string& name);

} // namespace tk
