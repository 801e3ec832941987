#include "Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The table's green written out here on purpose: the toolkit knows no table.
constexpr tk::Color TableGreen = 0x00469949;

class MemoBox : public testing::Test {
protected:
    MemoBox() {
        memo_.setGeometry(0, 0, 33, 97);
        window_.show();
        QApplication::setActiveWindow(&window_);
        memo_.setFocus();
    }

    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_.windowHandle(), key, modifiers);
    }

    QWidget window_;
    tk::Memo memo_{&window_};
};

TEST_F(MemoBox, EachAddedLineIsFollowedByCarriageReturnAndLineFeed) {
    memo_.setLines({"Memo", "1"});
    memo_.clear();
    EXPECT_EQ(memo_.text(), QString());
    for (const char* line : {"3", "12", "18"}) {
        memo_.addLine(QString::fromLatin1(line));
    }
    EXPECT_EQ(memo_.text(), QStringLiteral("3\r\n12\r\n18\r\n"));
}

TEST_F(MemoBox, LineAddedAfterTypedTextStartsOnANewLine) {
    memo_.clear();
    QTest::keyClicks(&memo_, QStringLiteral("ab"));
    memo_.addLine(QStringLiteral("5"));
    EXPECT_EQ(memo_.text(), QStringLiteral("ab\r\n5\r\n"));
}

TEST_F(MemoBox, HasNoBorderNoScrollBarsWrapsWordsAndTakesItsColour) {
    memo_.setColor(TableGreen);
    EXPECT_EQ(memo_.color(), TableGreen);
    EXPECT_EQ(memo_.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo_.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo_.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo_.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(memo_.isReadOnly());
    EXPECT_EQ(tk::colorOf(memo_.viewport()->grab().toImage().pixel(20, 90)), TableGreen);
}

TEST_F(MemoBox, TextIsCopiedWithTheUsualKeys) {
    memo_.setLines({"9", "14"});
    QGuiApplication::clipboard()->clear();
    type(Qt::Key_A, Qt::ControlModifier);
    type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n'), (QStringList{"9", "14", ""}));

    QGuiApplication::clipboard()->clear();
    type(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("9")));
}

TEST_F(MemoBox, ContextMenuOffersCopy) {
    memo_.setLines({"7"});
    QMenu* menu = memo_.createStandardContextMenu();
    bool hasCopy = false;
    for (const QAction* action : menu->actions()) {
        hasCopy = hasCopy || action->text().contains(QStringLiteral("Copy"));
    }
    delete menu;
    EXPECT_TRUE(hasCopy);
}

TEST_F(MemoBox, KeyDownSeesEveryKeyAndOtherKeysStillType) {
    std::vector<tk::KeyCode> seen;
    memo_.onKeyDown = [&](QObject* sender, tk::KeyCode& key, tk::ShiftState) {
        EXPECT_EQ(sender, &memo_);
        seen.push_back(key);
    };
    memo_.clear();
    type(Qt::Key_F2, Qt::ShiftModifier);
    type(Qt::Key_X);
    EXPECT_EQ(seen, (std::vector<tk::KeyCode>{tk::vk::Shift, tk::vk::F2, 'X'}));
    EXPECT_EQ(memo_.text(), QStringLiteral("x"));
}

TEST_F(MemoBox, TabMovesTheFocusOnInsteadOfTyping) {
    QWidget other(&window_);
    other.setFocusPolicy(Qt::StrongFocus);
    other.setGeometry(40, 0, 10, 10);
    other.show();
    memo_.clear();
    type(Qt::Key_Tab);
    EXPECT_EQ(memo_.text(), QString());
    EXPECT_FALSE(memo_.hasFocus());
}

} // namespace
