#include "Form.h"
#include "Application.h"
#include "BoxLog.h"
#include "Button.h"
#include "Driver.h"
#include "Image.h"
#include "Memo.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A form laid out like the card table: a wide button, a picture, a hidden button and a memo.
class TableLikeForm : public tk::Form {
public:
    TableLikeForm() {
        setCaption("Quendelhof");
        setInitialPosition(192, 114);
        setAutoSize(true);
        setClientSize(537, 291);
        table->setBounds(0, 32, 529, 201);
        wide->setBounds(0, 0, 529, 33);
        hidden->setBounds(200, 232, 75, 25);
        hidden->setVisible(false);
        memo->setBounds(488, 72, 33, 97);
        setTabOrder({wide, hidden, memo});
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

    tk::testing::press(form, tk::vk::Tab);
    EXPECT_EQ(tk::testing::focusedControl(form), form.memo);
    tk::testing::press(form, tk::vk::Tab);
    EXPECT_EQ(tk::testing::focusedControl(form), form.wide);
    tk::testing::press(form, tk::vk::Right);
    EXPECT_EQ(tk::testing::focusedControl(form), form.memo);
    tk::testing::press(form, tk::vk::Tab, {.shift = true});
    EXPECT_EQ(tk::testing::focusedControl(form), form.wide);
}

TEST(Form, CreateEventRunsOnceBeforeTheWindowIsShown) {
    auto form = tk::createForm<TableLikeForm>();
    form->show();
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
        BoxLog log;
        form = tk::createForm<FailingForm>();
        EXPECT_EQ(log.texts(),
                  std::vector<std::string>{"Datei blank.bmp kann nicht geöffnet werden."});
    }
    EXPECT_FALSE(form->visibleAtCreate);
    EXPECT_FALSE(form->restOfCreate);
    form->show();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->clientSize(), (tk::Size{529, 233}));
}

} // namespace
