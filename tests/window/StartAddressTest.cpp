/*
 * Checks how requestOfAddress turns named address fields into a request: nothing, a check of a
 * given line, or a code with an optional name. A "pruefen" field wins over a "code" field, and a
 * missing name differs from an empty one.
 */
#include "StartAddress.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace {

using Fields = std::map<std::string, std::string>;

AddressRequest requestOf(const Fields& fields) {
    // The lookup answers std::nullopt for a field not in the map, so an absent field and an
    // empty-valued field stay distinct.
    return requestOfAddress([&fields](const std::string& name) -> std::optional<std::string> {
        const auto field = fields.find(name);
        return field == fields.end() ? std::nullopt : std::optional(field->second);
    });
}

TEST(StartAddress, WithoutItsFieldsAskForNothing) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(requestOf({})));
    // Without "pruefen" or "code" the result is std::monostate, even when other fields such as
    // "name" are present.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(requestOf({{"name", "Grauwolf"}})));
}

TEST(StartAddress, ACheckAddressAsksForTheVerdictOnItsLineEvenBesideACode) {
    for (const Fields& fields :
         {Fields{{"pruefen", "Quendelhof-Prüfzeile 1 · Code A"}},
          Fields{{"pruefen", "Quendelhof-Prüfzeile 1 · Code A"}, {"code", "B"}, {"name", "C"}}}) {
        const AddressRequest request = requestOf(fields);
        ASSERT_TRUE(std::holds_alternative<CheckFromAddress>(request));
        EXPECT_EQ(std::get<CheckFromAddress>(request).line, "Quendelhof-Prüfzeile 1 · Code A");
    }
}

TEST(StartAddress, ACodeAddressCarriesItsNameWhenItHasOne) {
    const AddressRequest codeOnly = requestOf({{"code", "Eberesche"}});
    ASSERT_TRUE(std::holds_alternative<CodeFromAddress>(codeOnly));
    EXPECT_EQ(std::get<CodeFromAddress>(codeOnly).code, "Eberesche");
    EXPECT_EQ(std::get<CodeFromAddress>(codeOnly).name, std::nullopt);

    // An empty "name" is kept as a present empty string, not treated as absent.
    const AddressRequest both = requestOf({{"code", "Eberesche"}, {"name", ""}});
    ASSERT_TRUE(std::holds_alternative<CodeFromAddress>(both));
    EXPECT_EQ(std::get<CodeFromAddress>(both).name, std::optional<std::string>(""));
}

} // namespace
