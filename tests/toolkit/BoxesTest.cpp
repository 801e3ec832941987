#include "Boxes.h"
#include "Application.h"
#include "BoxLog.h"
#include "Button.h"
#include "Handlers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QLabel& textLabelOf(const tk::ShownBox& box) {
    return *box.dialog.findChild<QLabel*>(QStringLiteral("text"));
}

TEST(MessageBox, ShowsTheTextWithOneOkButtonNoIconAndTheApplicationTitle) {
    BoxLog log;
    tk::showMessageBox(QStringLiteral("Es ist noch eine 2 hinzuzufügen"));

    ASSERT_EQ(log.boxes().size(), 1U);
    const BoxLog::Entry& box = log.boxes().front();
    EXPECT_EQ(box.text, QStringLiteral("Es ist noch eine 2 hinzuzufügen"));
    EXPECT_EQ(box.icon, tk::BoxIcon::None);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.title, QStringLiteral("Quendelhof"));
}

TEST(MessageBox, ShowsEachLineFeedAndCarriageReturnAsOneLineBreak) {
    BoxLog log;
    tk::showMessageBox(QStringLiteral("ABOUT\n\rZweite Zeile\n\r\n\rVierte"));

    ASSERT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(log.boxes().front().text.split(u'\n'),
              (QStringList{"ABOUT", "Zweite Zeile", "", "Vierte"}));
}

TEST(MessageBox, IsModalAndCentredOnTheScreenWhileOpen) {
    QWidget window;
    window.show();
    bool modal = false;
    QPoint centre;
    BoxLog log([&](const tk::ShownBox& box) {
        modal = QApplication::activeModalWidget() == &box.dialog && box.dialog.isModal();
        centre = box.dialog.frameGeometry().center();
    });
    tk::showMessageBox(QStringLiteral("Keine Summe darf 18 übersteigen!"));

    EXPECT_TRUE(modal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 1);
}

TEST(MessageBox, WrapsLongTextAtHalfTheScreenWidth) {
    const QString longLine = QStringLiteral("Wort ").repeated(200);
    int labelWidth = 0;
    int lineCount = 0;
    BoxLog log([&](const tk::ShownBox& box) {
        const QLabel& label = textLabelOf(box);
        labelWidth = label.width();
        lineCount = label.height() / label.fontMetrics().lineSpacing();
    });
    tk::showMessageBox(longLine);

    const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
    EXPECT_LE(labelWidth, halfScreen);
    EXPECT_GT(labelWidth, halfScreen * 3 / 4);
    EXPECT_GT(lineCount, 2);
}

TEST(MessageBox, ShortTextKeepsItsOwnWidth) {
    int labelWidth = 0;
    int textWidth = 0;
    BoxLog log([&](const tk::ShownBox& box) {
        const QLabel& label = textLabelOf(box);
        labelWidth = label.width();
        textWidth = label.fontMetrics().horizontalAdvance(box.text);
    });
    tk::showMessageBox(QStringLiteral("Kurz"));

    EXPECT_LE(labelWidth, textWidth + 2);
}

class ClosingKey : public testing::TestWithParam<Qt::Key> {};

TEST_P(ClosingKey, PressesTheOkButton) {
    bool closedByKey = false;
    BoxLog log([&](const tk::ShownBox& box) {
        QTest::keyClick(&box.dialog, GetParam());
        closedByKey = !box.dialog.isVisible();
    });
    tk::showMessageBox(QStringLiteral("Hinweis"));

    EXPECT_TRUE(closedByKey);
    EXPECT_EQ(log.boxes().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKey,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

// What a box saw of its place among the windows while it was open.
struct Ownership {
    QWidget* owner = nullptr;
    QWindow* transientParent = nullptr;
    bool modal = false;
    int clicksWhileOpen = 0;
};

// A main form with a button that counts its clicks, shown while another window of the program
// (a second window, a screen reader's action, a click through) is the active one.
class BoxOwner : public testing::Test {
protected:
    void SetUp() override {
        form_.setCaption(QStringLiteral("Quendelhof"));
        button_.setGeometry(0, 0, 100, 30);
        button_.onClick = [this](QObject*) { ++clicks_; };
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        other_.setWindowTitle(QStringLiteral("Vorleser"));
        other_.show();
        other_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other_));
        ASSERT_EQ(QApplication::activeWindow(), &other_);
    }

    // Shows a box; while it is open, clicks the main form's button as the window system would.
    template <typename Show> Ownership ownershipOf(Show show) {
        Ownership seen;
        BoxLog log([&](const tk::ShownBox& box) {
            seen.owner = box.dialog.parentWidget();
            seen.transientParent = box.dialog.windowHandle()->transientParent();
            seen.modal = box.dialog.isModal() && box.dialog.windowModality() != Qt::NonModal &&
                         QApplication::activeModalWidget() == &box.dialog;
            QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, QPoint(50, 15));
            seen.clicksWhileOpen = clicks_;
        });
        show();
        EXPECT_EQ(log.boxes().size(), 1U);
        return seen;
    }

    tk::Form form_;
    tk::Button button_{&form_};
    QWidget other_;
    int clicks_ = 0;
};

TEST_F(BoxOwner, ANoticeBelongsToTheMainFormAndIsModalToIt) {
    const Ownership seen =
        ownershipOf([] { tk::showMessageBox(QStringLiteral("Es ist noch eine 2 hinzuzufügen")); });

    EXPECT_EQ(seen.owner, &form_);
    EXPECT_EQ(seen.transientParent, form_.windowHandle());
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.clicksWhileOpen, 0);
    // The same click reaches the button once the box is closed.
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(clicks_, 1);
}

TEST_F(BoxOwner, AnErrorBoxBelongsToTheMainFormAndIsModalToIt) {
    const Ownership seen =
        ownershipOf([] { tk::showErrorBox(QStringLiteral("Stream-Lesefehler")); });

    EXPECT_EQ(seen.owner, &form_);
    EXPECT_EQ(seen.transientParent, form_.windowHandle());
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.clicksWhileOpen, 0);
}

TEST(MainWindow, IsTheVisibleFormBeforeAHiddenOne) {
    tk::Form hidden;
    tk::Form shown;
    shown.show();
    EXPECT_EQ(tk::mainWindow(), &shown);
}

// An error of the create event comes before the form is shown: the box belongs to the form
// all the same.
TEST(MainWindow, OwnsABoxBeforeItIsShown) {
    tk::Form form;
    QWidget* owner = nullptr;
    BoxLog log([&](const tk::ShownBox& box) { owner = box.dialog.parentWidget(); });
    tk::showErrorBox(QStringLiteral("Datei blank.bmp kann nicht geöffnet werden"));

    EXPECT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(owner, &form);
}

TEST(ErrorBox, ShowsTheErrorIconOneButtonAndTheTextWithItsFullStop) {
    bool iconShown = false;
    BoxLog log([&](const tk::ShownBox& box) {
        const auto* icon = box.dialog.findChild<QLabel*>(QStringLiteral("icon"));
        iconShown = icon != nullptr && !icon->pixmap().isNull() && icon->isVisible();
    });
    tk::showErrorBox(std::runtime_error("Datei blank.bmp kann nicht geöffnet werden"));

    ASSERT_EQ(log.boxes().size(), 1U);
    const BoxLog::Entry& box = log.boxes().front();
    EXPECT_EQ(box.text, QStringLiteral("Datei blank.bmp kann nicht geöffnet werden."));
    EXPECT_EQ(box.icon, tk::BoxIcon::Error);
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(box.buttons.size(), 1);
    EXPECT_EQ(box.title, QStringLiteral("Quendelhof"));
}

TEST(HandlerBoundary, ShowsAnEscapingErrorAndReportsTheHandlerStopped) {
    BoxLog log;
    bool rest = false;
    const bool ran = tk::runHandler([&] {
        throw std::runtime_error("Stream-Lesefehler");
        rest = true;
    });

    EXPECT_FALSE(ran);
    EXPECT_FALSE(rest);
    EXPECT_EQ(log.texts(), QStringList{QStringLiteral("Stream-Lesefehler.")});
}

TEST(HandlerBoundary, ShowsNothingForAHandlerThatEnds) {
    BoxLog log;
    EXPECT_TRUE(tk::runHandler([] {}));
    EXPECT_TRUE(log.boxes().empty());
}

TEST(HandlerBoundary, CatchesExceptionsOfAnyType) {
    BoxLog log;
    EXPECT_FALSE(tk::runHandler([] { throw 42; }));
    ASSERT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(log.boxes().front().icon, tk::BoxIcon::Error);
}

// A click whose handler throws shows the error box, and the event loop carries on to the
// next click as if nothing had happened.
TEST(HandlerBoundary, EventLoopGoesOnAfterAnErrorInAClick) {
    QWidget window;
    tk::Button button(&window);
    button.setGeometry(0, 0, 100, 30);
    int clicks = 0;
    button.onClick = [&](QObject*) {
        ++clicks;
        if (clicks == 1) {
            throw std::runtime_error("Bitmap ist ungültig");
        }
    };
    window.show();
    BoxLog log;

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.texts(), QStringList{QStringLiteral("Bitmap ist ungültig.")});
}

} // namespace
