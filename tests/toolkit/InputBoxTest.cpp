/*
 * Tests showInputBox, which shows a box of labelled fields and returns their texts on OK or
 * nullopt on cancel. Each test sets up an InputBoxScript whose callback gets the shown box and
 * drives it before showInputBox returns. The callback reads the box, types, presses keys and
 * clicks buttons, and its assertions run while the box is still open. Values it captures by
 * reference are checked afterwards. An optional check sees the values on each OK and may return a
 * refusal that keeps the box open.
 */
#include "InputBox.h"
#include "Driver.h"
#include "InputBoxScript.h"
#include "KeyCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::string>;
using tk::testing::InputBoxView;

// The first field starts filled and the second empty, so nameWanted refuses the values until a
// name is typed.
const std::vector<tk::InputField> CodeAndName{{"Code", "Eberesche"}, {"Name", ""}};

// With the default, empty check, OK returns the field texts unchecked, as
// OkGivesTheTextsTypedIntoTheFields shows.
std::optional<Values> showCodeAndName(const tk::InputCheck& check = {}) {
    return tk::showInputBox("Zug mit Code", CodeAndName, check);
}

TEST(InputBox, ShowsItsTitleEachLabelledFieldWithItsValueAndOkAndAbbrechen) {
    InputBoxView seen;
    InputBoxScript script([&](const tk::ShownInputBox& box) {
        seen = tk::testing::readInputBox(box);
        EXPECT_EQ(box.title, "Zug mit Code");
        tk::testing::clickInputBoxButton(box, "Abbrechen");
    });
    // Abbrechen was clicked, so the box gives nullopt. The box's contents are checked from the
    // copy taken while it was open.
    EXPECT_EQ(showCodeAndName(), std::nullopt);

    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(seen.title, "Zug mit Code");
    ASSERT_EQ(seen.fields.size(), 2U);
    EXPECT_EQ(seen.fields[0].label, "Code");
    EXPECT_EQ(seen.fields[0].value, "Eberesche");
    EXPECT_EQ(seen.fields[1].label, "Name");
    EXPECT_EQ(seen.fields[1].value, "");
    EXPECT_EQ(seen.refusal, "");
    EXPECT_EQ(seen.buttons, (Values{"OK", "Abbrechen"}));
    // Field 0 has the focus, no refusal text is shown, and the buttons come in the order OK,
    // Abbrechen.
    EXPECT_EQ(seen.focusedField, std::optional<std::size_t>(0));
}

TEST(InputBox, OkGivesTheTextsTypedIntoTheFields) {
    InputBoxScript script([](const tk::ShownInputBox& box) {
        // typeIntoField replaces the prefilled "Eberesche" rather than appending. Non-ASCII text
        // must come back byte for byte.
        tk::testing::typeIntoField(box, 0, "Alte Eiche");
        tk::testing::typeIntoField(box, 1, "Ölbaum Ühü");
        tk::testing::clickInputBoxButton(box, "OK");
        EXPECT_FALSE(tk::testing::inputBoxIsOpen(box));
    });
    EXPECT_EQ(showCodeAndName(), (Values{"Alte Eiche", "Ölbaum Ühü"}));
}

// Tab selects the text of the field it reaches, so that what is typed replaces it, and tells a
// screen reader of the field first (Qt's box reorders the two for Orca).
TEST(InputBox, TabToAFilledFieldSelectsItsTextSoThatTypingReplacesIt) {
    InputBoxScript script([](const tk::ShownInputBox& box) {
        // Tab moves from field 0 to field 1 and selects "Grauwolf". The unshifted 'X' then types
        // "x", which replaces the whole text, giving {"Eberesche", "x"}.
        tk::testing::pressInInputBox(box, tk::vk::Tab);
        EXPECT_EQ(tk::testing::readInputBox(box).focusedField, std::optional<std::size_t>(1));
        tk::testing::pressInInputBox(box, 'X');
        tk::testing::clickInputBoxButton(box, "OK");
    });
    EXPECT_EQ(tk::showInputBox("Zug mit Code", {{"Code", "Eberesche"}, {"Name", "Grauwolf"}}),
              (Values{"Eberesche", "x"}));
}

// result is what showInputBox must return after the key: both values for Enter, nullopt for
// Escape.
struct ClosingKey {
    const char* name;
    tk::KeyCode key;
    std::optional<Values> result;
};

void PrintTo(const ClosingKey& key, std::ostream* out) {
    *out << key.name;
}

class InputBoxKey : public testing::TestWithParam<ClosingKey> {};

TEST_P(InputBoxKey, ClosesTheBox) {
    InputBoxScript script([](const tk::ShownInputBox& box) {
        tk::testing::typeIntoField(box, 1, "Grauwolf");
        // GetParam is static in gtest's WithParamInterface, so this capture-less lambda can call
        // it.
        tk::testing::pressInInputBox(box, GetParam().key);
        EXPECT_FALSE(tk::testing::inputBoxIsOpen(box));
    });
    EXPECT_EQ(showCodeAndName(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputBoxKey,
    testing::Values(ClosingKey{"EnterPressesOk", tk::vk::Return, Values{"Eberesche", "Grauwolf"}},
                    ClosingKey{"EscapeCancels", tk::vk::Escape, std::nullopt}),
    [](const testing::TestParamInfo<ClosingKey>& info) { return info.param.name; });

TEST(InputBox, ABoxLeftOpenByTheObserverIsCancelled) {
    InputBoxScript script(
        [](const tk::ShownInputBox& box) { tk::testing::typeIntoField(box, 1, "Grauwolf"); });
    EXPECT_EQ(showCodeAndName(), std::nullopt);
    EXPECT_EQ(script.shown(), 1);
}

// Refuses an empty name, the second field.
std::optional<tk::InputRefusal> nameWanted(const Values& values, std::vector<Values>& checked) {
    // Every call is recorded, so tests can count how often OK ran the check and with which values.
    checked.push_back(values);
    if (values.at(1).empty()) {
        // Index 1 is the field to refuse and focus, and the text is shown in the box.
        return tk::InputRefusal{1, "Der Name ist leer."};
    }
    return std::nullopt;
}

TEST(InputBox, ARefusalKeepsTheBoxOpenShowsItsTextAndPutsTheFocusInItsField) {
    std::vector<Values> checked;
    InputBoxView refused;
    bool openAfterRefusal = false;
    InputBoxScript script([&](const tk::ShownInputBox& box) {
        // OK with an empty name runs the check, which refuses. The box stays open showing the
        // refusal text, with focus moved to field 1 and field 0 untouched. Return after typing a
        // name runs the check again, and this time it passes.
        tk::testing::clickInputBoxButton(box, "OK");
        openAfterRefusal = tk::testing::inputBoxIsOpen(box);
        refused = tk::testing::readInputBox(box);
        tk::testing::typeIntoField(box, 1, "Grauwolf");
        tk::testing::pressInInputBox(box, tk::vk::Return);
        EXPECT_FALSE(tk::testing::inputBoxIsOpen(box));
    });
    const std::optional<Values> values =
        showCodeAndName([&](const Values& shown) { return nameWanted(shown, checked); });

    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(refused.refusal, "Der Name ist leer.");
    EXPECT_EQ(refused.focusedField, std::optional<std::size_t>(1));
    EXPECT_EQ(refused.fields.at(0).value, "Eberesche");
    EXPECT_EQ(checked, (std::vector<Values>{{"Eberesche", ""}, {"Eberesche", "Grauwolf"}}));
    EXPECT_EQ(values, (Values{"Eberesche", "Grauwolf"}));
}

TEST(InputBox, AbbrechenAfterARefusalGivesNothing) {
    std::vector<Values> checked;
    InputBoxScript script([&](const tk::ShownInputBox& box) {
        // Return runs the check, which refuses the empty name. Abbrechen runs no check, so checked
        // holds a single entry.
        tk::testing::pressInInputBox(box, tk::vk::Return);
        EXPECT_TRUE(tk::testing::inputBoxIsOpen(box));
        tk::testing::clickInputBoxButton(box, "Abbrechen");
    });
    EXPECT_EQ(showCodeAndName([&](const Values& shown) { return nameWanted(shown, checked); }),
              std::nullopt);
    EXPECT_EQ(checked.size(), 1U);
}

TEST(InputBox, EachFieldIsNamedByItsLabelForAScreenReader) {
    std::vector<tk::testing::Accessible> fields;
    InputBoxScript script([&](const tk::ShownInputBox& box) {
        fields = {tk::testing::accessibleOfField(box, 0), tk::testing::accessibleOfField(box, 1)};
    });
    // The result is ignored: the box is left open and so is cancelled.
    showCodeAndName();

    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(fields[0].name, "Code");
    EXPECT_EQ(fields[0].role, tk::testing::Role::EditableText);
    EXPECT_EQ(fields[1].name, "Name");
    EXPECT_EQ(fields[1].role, tk::testing::Role::EditableText);
}

} // namespace
