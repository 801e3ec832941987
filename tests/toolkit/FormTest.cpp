#include "Form.h"
#include "Application.h"
#include "BoxLog.h"
#include "Button.h"
#include "Image.h"
#include "Memo.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A form laid out like the card table: a wide button, a picture, a hidden button and a memo.
class TableLikeForm : public tk::Form {
public:
    TableLikeForm() {
        setCaption(QStringLiteral("Quendelhof"));
        setInitialPosition(192, 114);
        setAutoSize(true);
        resize(537, 291);
        table.setGeometry(0, 32, 529, 201);
        wide.setGeometry(0, 0, 529, 33);
        hidden.setGeometry(200, 232, 75, 25);
        hidden.setVisible(false);
        memo.setGeometry(488, 72, 33, 97);
        setTabOrder({&wide, &hidden, &memo});
        onCreate = [this](QObject* sender) {
            ++creates;
            visibleAtCreate = isVisible();
            EXPECT_EQ(sender, this);
            if (failInCreate) {
                throw std::runtime_error("Datei blank.bmp kann nicht geöffnet werden");
            }
            restOfCreate = true;
        };
    }

    tk::Image table{this};
    tk::Button wide{this};
    tk::Button hidden{this};
    tk::Memo memo{this};
    int creates = 0;
    bool visibleAtCreate = true;
    bool failInCreate = false;
    bool restOfCreate = false;
};

TEST(Form, AutoSizeFitsTheClientAreaToTheVisibleControlsOnly) {
    TableLikeForm form;
    form.show();
    EXPECT_EQ(form.size(), QSize(529, 233));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quendelhof"));
}

// The position is that of the window on the screen once it is shown, not only a widget
// property that the platform could place elsewhere.
TEST(Form, StartsAtItsInitialPosition) {
    TableLikeForm form;
    form.show();
    ASSERT_NE(form.windowHandle(), nullptr);
    EXPECT_EQ(form.windowHandle()->framePosition(), QPoint(192, 114));
}

TEST(Form, UsesAnElevenPixelSansSerifFontForItsControls) {
    TableLikeForm form;
    EXPECT_EQ(form.wide.font().pixelSize(), 11);
    const QFontInfo shown(form.memo.font());
    if (!QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
    }
}

TEST(Form, FirstControlOfTheTabOrderHasTheFocusAndTabSkipsHiddenControls) {
    TableLikeForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(QApplication::focusWidget(), &form.wide);

    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &form.memo);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &form.wide);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), &form.memo);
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
    bool formVisibleDuringBox = true;
    std::unique_ptr<FailingForm> form;
    {
        BoxLog log([&](const tk::ShownBox&) {
            formVisibleDuringBox =
                QApplication::topLevelWidgets().size() > 1 &&
                std::any_of(QApplication::topLevelWidgets().begin(),
                            QApplication::topLevelWidgets().end(), [](QWidget* w) {
                                return dynamic_cast<tk::Form*>(w) != nullptr && w->isVisible();
                            });
        });
        form = tk::createForm<FailingForm>();
        EXPECT_EQ(log.texts(),
                  QStringList{QStringLiteral("Datei blank.bmp kann nicht geöffnet werden.")});
    }
    EXPECT_FALSE(formVisibleDuringBox);
    EXPECT_FALSE(form->restOfCreate);
    form->show();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->size(), QSize(529, 233));
}

} // namespace
