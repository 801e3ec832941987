/*
 * Asks for "pruefen" before "code", so a check line wins over a code; with neither field the
 * request is empty.
 */
#include "StartAddress.h"

AddressRequest requestOfAddress(const AddressField& field) {
    if (std::optional<std::string> line = field("pruefen")) {
        return CheckFromAddress{std::move(*line)};
    }
    if (std::optional<std::string> code = field("code")) {
        return CodeFromAddress{std::move(*code), field("name")};
    }
    return std::monostate{};
}
