/*
 * Tests forms: how they size themselves to their visible controls, where they open, and how they
 * own their controls. It also covers how Tab, Shift+Tab and the arrows move the focus along the
 * tab order and on over the controls the order leaves out, and when the create and show events run
 * and what follows when they throw. TableLikeForm and FormWithControlsLeftOut build their controls
 * with add and place them by bounds; the first names three of its four controls in the tab order,
 * the second two of its five. A form made with createForm runs onCreate before it is shown. An
 * error there appears in a box at once, and the form still comes up.
 */
#include "Form.h"
#include "Application.h"
#include "BoxLog.h"
#include "Boxes.h"
#include "Button.h"
#include "Driver.h"
#include "Image.h"
#include "Memo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A form laid out like the card table: a wide button, a picture, a hidden button and a memo.
class TableLikeForm : public tk::Form {
public:
    // Auto size is on, so the 537 x 291 client size given here is replaced on show by the extent
    // of the visible controls.
    TableLikeForm() {
        setCaption("Quendelhof");
        setInitialPosition(192, 114);
        setAutoSize(true);
        setClientSize(537, 291);
        table->setBounds(0, 32, 529, 201);
        wide->setBounds(0, 0, 529, 33);
        // The hidden button reaches down to y 257, below every other control. Because it is
        // invisible, it does not count for the auto size.
        hidden->setBounds(200, 232, 75, 25);
        hidden->setVisible(false);
        memo->setBounds(488, 72, 33, 97);
        setTabOrder({wide, hidden, memo});
        // onCreate records how often it ran and whether the form was visible then. When
        // failInCreate is set, it stops before restOfCreate.
        onCreate = [this](tk::Control* sender) {
            ++creates;
            visibleAtCreate = visible();
            EXPECT_EQ(sender, this);
            if (failInCreate) {
                throw std::runtime_error("Datei blank.bmp kann nicht geöffnet werden");
            }
            restOfCreate = true;
        };
    }

    tk::Image* table = add<tk::Image>();
    tk::Button* wide = add<tk::Button>();
    tk::Button* hidden = add<tk::Button>();
    tk::Memo* memo = add<tk::Memo>();
    int creates = 0;
    bool visibleAtCreate = true;
    bool failInCreate = false;
    bool restOfCreate = false;
};

TEST(Form, AutoSizeFitsTheClientAreaToTheVisibleControlsOnly) {
    TableLikeForm form;
    form.show();
    // The table spans 0,32 to 529,233, the wide button 0,0 to 529,33, and the memo ends at
    // 521,169, which gives 529 x 233. The hidden button's corner at 275,257 is left out.
    EXPECT_EQ(form.clientSize(), (tk::Size{529, 233}));
    EXPECT_EQ(form.caption(), "Quendelhof");
}

// The position is that of the window's frame on the screen once it is shown.
TEST(Form, StartsAtItsInitialPosition) {
    TableLikeForm form;
    form.show();
    EXPECT_EQ(form.position(), (tk::Point{192, 114}));
}

TEST(Form, OwnsItsControlsInTheOrderOfCreation) {
    TableLikeForm form;
    // Creation follows declaration order, so the picture comes first, though it is not in the tab
    // order.
    const std::vector<tk::Control*> expected{form.table, form.wide, form.hidden, form.memo};
    ASSERT_EQ(form.controls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(form.controls()[i].get(), expected[i]) << "control " << i;
    }
    EXPECT_EQ(form.wide->bounds(), (tk::Rect{0, 0, 529, 33}));
}

TEST(Form, FirstControlOfTheTabOrderHasTheFocusAndTabSkipsHiddenControls) {
    TableLikeForm form;
    tk::testing::showActive(form);
    EXPECT_EQ(tk::testing::focusedControl(form), form.wide);

    // Tab from the wide button passes over the hidden one straight to the memo, and from the memo
    // it wraps back to wide.
    tk::testing::press(form, tk::vk::Tab);
    EXPECT_EQ(tk::testing::focusedControl(form), form.memo);
    tk::testing::press(form, tk::vk::Tab);
    EXPECT_EQ(tk::testing::focusedControl(form), form.wide);
    tk::testing::press(form, tk::vk::Tab, {.shift = true});
    EXPECT_EQ(tk::testing::focusedControl(form), form.memo);
    tk::testing::press(form, tk::vk::Tab, {.shift = true});
    EXPECT_EQ(tk::testing::focusedControl(form), form.wide);
    // Right moves the focus just as Tab does.
    tk::testing::press(form, tk::vk::Right);
    EXPECT_EQ(tk::testing::focusedControl(form), form.memo);
    tk::testing::press(form, tk::vk::Tab, {.shift = true});
    EXPECT_EQ(tk::testing::focusedControl(form), form.wide);
}

// A form whose tab order leaves controls out: a button made before the two in the order, a
// picture, which takes no focus, and a button made after them.
class FormWithControlsLeftOut : public tk::Form {
public:
    FormWithControlsLeftOut() {
        setClientSize(320, 60);
        before->setBounds(0, 0, 80, 25);
        first->setBounds(80, 0, 80, 25);
        picture->setBounds(0, 30, 80, 30);
        memo->setBounds(160, 0, 80, 60);
        after->setBounds(240, 0, 80, 25);
        // Only first and memo are in the tab order. before, picture and after are left out, and
        // the picture takes no focus at all.
        setTabOrder({first, memo});
    }

    tk::Button* before = add<tk::Button>();
    tk::Button* first = add<tk::Button>();
    tk::Image* picture = add<tk::Image>();
    tk::Memo* memo = add<tk::Memo>();
    tk::Button* after = add<tk::Button>();
};

// How a FocusMove row moves the focus.
enum class Input { Tab, ShiftTab, Right, ClickOnThePicture };

struct FocusCase {
    const char* name;
    std::size_t from; // the controls in the order they were made
    Input input;
    std::size_t to;

    friend void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }
};

class FocusMove : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusMove, FollowsTheTabOrderThenTheControlsItLeavesOut) {
    const FocusCase& row = GetParam();
    FormWithControlsLeftOut form;
    tk::testing::showActive(form);
    // The row indices count controls in creation order, from 0 for before to 4 for after.
    const auto controlAt = [&form](std::size_t i) { return form.controls()[i].get(); };
    controlAt(row.from)->setFocus();
    tk::testing::processEvents();
    // The input is sent only once the starting control really holds the focus.
    ASSERT_EQ(tk::testing::focusedControl(form), controlAt(row.from));

    switch (row.input) {
    case Input::Tab:
        tk::testing::press(form, tk::vk::Tab);
        break;
    case Input::ShiftTab:
        tk::testing::press(form, tk::vk::Tab, {.shift = true});
        break;
    case Input::Right:
        tk::testing::press(form, tk::vk::Right);
        break;
    case Input::ClickOnThePicture:
        tk::testing::click(*form.picture);
        break;
    }
    EXPECT_EQ(tk::testing::focusedControl(form), controlAt(row.to));
}

constexpr std::size_t ButtonBefore = 0;
constexpr std::size_t ButtonInOrder = 1;
constexpr std::size_t MemoInOrder = 3;
constexpr std::size_t ButtonAfter = 4;

// The chain runs first, memo, then the left-out controls in creation order, before and after,
// skipping the picture, then back to first. So Tab from the memo reaches before, Tab from after
// reaches first, and Shift+Tab walks the chain backwards.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusMove,
    testing::Values(FocusCase{"TabFollowsTheOrder", ButtonInOrder, Input::Tab, MemoInOrder},
                    FocusCase{"TabGoesOnFromTheOrdersEndToTheFirstControlLeftOut", MemoInOrder,
                              Input::Tab, ButtonBefore},
                    FocusCase{"TabPassesOverThePicture", ButtonBefore, Input::Tab, ButtonAfter},
                    FocusCase{"TabFromTheLastControlLeftOutIsBackAtTheStart", ButtonAfter,
                              Input::Tab, ButtonInOrder},
                    FocusCase{"ShiftTabFromTheStartGoesToTheLastControlLeftOut", ButtonInOrder,
                              Input::ShiftTab, ButtonAfter},
                    FocusCase{"ShiftTabFromTheFirstControlLeftOutIsBackAtTheOrdersEnd",
                              ButtonBefore, Input::ShiftTab, MemoInOrder},
                    FocusCase{"RightArrowOnAButtonFollowsTheSameChain", ButtonAfter, Input::Right,
                              ButtonInOrder},
                    FocusCase{"ClickOnAPictureLeavesItOnTheButton", ButtonBefore,
                              Input::ClickOnThePicture, ButtonBefore},
                    FocusCase{"ClickOnAPictureLeavesItInTheMemo", MemoInOrder,
                              Input::ClickOnThePicture, MemoInOrder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Form, CreateEventRunsOnceBeforeTheWindowIsShown) {
    auto form = tk::createForm<TableLikeForm>();
    form->show();
    // createForm ran onCreate once, and show did not run it again.
    EXPECT_EQ(form->creates, 1);
    EXPECT_FALSE(form->visibleAtCreate);
    EXPECT_TRUE(form->restOfCreate);
}

TEST(Form, ErrorInTheCreateEventIsShownAtOnceAndTheFormStillComes) {
    struct FailingForm : TableLikeForm {
        FailingForm() { failInCreate = true; }
    };
    std::unique_ptr<FailingForm> form;
    {
        // The log lives only around createForm, so the error box must appear during creation, not
        // later on show.
        BoxLog log;
        form = tk::createForm<FailingForm>();
        EXPECT_EQ(log.texts(),
                  std::vector<std::string>{"Datei blank.bmp kann nicht geöffnet werden."});
    }
    EXPECT_FALSE(form->visibleAtCreate);
    // restOfCreate stays false because the throw cut onCreate short.
    EXPECT_FALSE(form->restOfCreate);
    form->show();
    EXPECT_TRUE(form->visible());
    // The auto size still applies after the failed create.
    EXPECT_EQ(form->clientSize(), (tk::Size{529, 233}));
}

TEST(Form, ShowEventRunsWhenTheWindowIsOnTheScreenWithItsFocusAndMayOpenABox) {
    struct ShowingForm : TableLikeForm {
        ShowingForm() {
            // onShow opens a box and then throws, so the log holds the welcome box first and the
            // error box, with its full stop, second.
            onShow = [this](tk::Control* sender) {
                EXPECT_EQ(sender, this);
                visibleAtShow = visible();
                focusedAtShow = focusedControl();
                tk::showMessageBox("Willkommen");
                throw std::runtime_error("Datei 0.bmp kann nicht geöffnet werden");
            };
        }
        bool visibleAtShow = false;
        tk::Control* focusedAtShow = nullptr;
    };
    auto form = tk::createForm<ShowingForm>();
    // The log is made after createForm, so it records only the boxes raised by show.
    BoxLog log;
    form->show();
    EXPECT_TRUE(form->visibleAtShow);
    EXPECT_EQ(form->focusedAtShow, form->wide);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"Willkommen", "Datei 0.bmp kann nicht geöffnet werden."}));
}

} // namespace
