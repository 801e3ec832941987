#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

// What the address that the page was opened with asks for. A check address, "#pruefen=LINE",
// shows the verdict on the line at once; "#code=CODE" opens the box of a deal from a code with
// the code filled in, and with "&name=NAME" too the box is skipped. The check wins over a code.
struct CheckFromAddress {
    std::string line;
};
struct CodeFromAddress {
    std::string code;
    std::optional<std::string> name;
};
using AddressRequest = std::variant<std::monostate, CheckFromAddress, CodeFromAddress>;

// The request of the address whose fields field gives (tk::pageAddressField).
using AddressField = std::function<std::optional<std::string>(const std::string& name)>;
AddressRequest requestOfAddress(const AddressField& field);
