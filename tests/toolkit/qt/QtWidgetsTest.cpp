// What is Qt's own in the toolkit's controls: how its widgets are set up and where its boxes
// stand. The behaviour that every backend shares is tested in the tests beside this folder.
#include "BoxLog.h"
#include "Boxes.h"
#include "Button.h"
#include "Driver.h"
#include "Form.h"
#include "Memo.h"
#include "NativeBox.h"
#include "NativeControl.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QLabel& textLabelOf(const tk::ShownBox& box) {
    return *box.box.dialog.findChild<QLabel*>(QStringLiteral("text"));
}

TEST(QtMessageBox, IsModalAndCentredOnTheScreenWhileOpen) {
    tk::Form window;
    window.show();
    bool modal = false;
    QPoint centre;
    BoxLog log([&](const tk::ShownBox& box) {
        modal = QApplication::activeModalWidget() == &box.box.dialog && box.box.dialog.isModal();
        centre = box.box.dialog.frameGeometry().center();
    });
    tk::showMessageBox("Keine Summe darf 18 übersteigen!");

    EXPECT_TRUE(modal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 1);
}

// The main window owns every box, so a box never hides behind it, even when another window
// was active when the box came.
TEST(QtMessageBox, BelongsToTheMainWindowWhicheverWindowIsActive) {
    tk::Form main;
    tk::Form other;
    main.show();
    other.show();
    QApplication::setActiveWindow(tk::widgetOf(other));
    QWidget* owner = nullptr;
    BoxLog log([&](const tk::ShownBox& box) { owner = box.box.dialog.parentWidget(); });
    tk::showMessageBox("Hinweis");
    EXPECT_EQ(owner, tk::widgetOf(main));
}

// What the window system is told of a box: its parent is the main window (WM_TRANSIENT_FOR on
// X11, the toplevel's parent on Wayland), which keeps the box above it, and the main window takes
// no click while the box is open, even when another window was active when the box came.
class QtBoxOwner : public testing::TestWithParam<void (*)()> {};

TEST_P(QtBoxOwner, IsTheMainWindowForTheWindowSystemAndTakesNoClickWhileOpen) {
    tk::Form main;
    tk::Button* const button = main.add<tk::Button>();
    button->setBounds(0, 0, 80, 25);
    int clicks = 0;
    button->onClick = [&](tk::Control*) { ++clicks; };
    main.show();
    tk::Form other;
    tk::testing::showActive(other);
    QWindow* parent = nullptr;
    bool modal = false;
    int clicksWhileOpen = -1;
    BoxLog log([&](const tk::ShownBox& box) {
        parent = box.box.dialog.windowHandle()->transientParent();
        modal = box.box.dialog.isModal() && QApplication::activeModalWidget() == &box.box.dialog;
        tk::testing::click(*button);
        clicksWhileOpen = clicks;
    });
    GetParam()();

    EXPECT_EQ(parent, tk::widgetOf(main)->windowHandle());
    EXPECT_TRUE(modal);
    EXPECT_EQ(clicksWhileOpen, 0);
    // The same click reaches the button once the box is closed.
    tk::testing::click(*button);
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(NoticeAndErrorBox, QtBoxOwner,
                         testing::Values(
                             +[] { tk::showMessageBox("Es ist noch eine 2 hinzuzufügen"); },
                             +[] { tk::showErrorBox("Stream-Lesefehler"); }));

TEST(QtMessageBox, WrapsLongTextAtHalfTheScreenWidth) {
    std::string longLine;
    for (int i = 0; i < 200; ++i) {
        longLine += "Wort ";
    }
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

TEST(QtMessageBox, ShortTextKeepsItsOwnWidth) {
    int labelWidth = 0;
    int textWidth = 0;
    BoxLog log([&](const tk::ShownBox& box) {
        const QLabel& label = textLabelOf(box);
        labelWidth = label.width();
        textWidth = label.fontMetrics().horizontalAdvance(label.text());
    });
    tk::showMessageBox("Kurz");

    EXPECT_LE(labelWidth, textWidth + 2);
}

// Qt has a key of its own for the keypad's Enter; it closes the box as Return does.
TEST(QtMessageBox, KeypadEnterPressesTheOkButton) {
    bool closedByKey = false;
    BoxLog log([&](const tk::ShownBox& box) {
        QTest::keyClick(&box.box.dialog, Qt::Key_Enter, Qt::KeypadModifier);
        closedByKey = !box.box.dialog.isVisible();
    });
    tk::showMessageBox("Hinweis");
    EXPECT_TRUE(closedByKey);
}

TEST(QtErrorBox, ShowsTheCriticalIcon) {
    bool iconShown = false;
    BoxLog log([&](const tk::ShownBox& box) {
        const auto* icon = box.box.dialog.findChild<QLabel*>(QStringLiteral("icon"));
        iconShown = icon != nullptr && !icon->pixmap().isNull() && icon->isVisible();
    });
    tk::showErrorBox("Bitmap ist ungültig");
    EXPECT_TRUE(iconShown);
}

TEST(QtButton, KeypadEnterClicksTheFocusedButton) {
    tk::Form window;
    tk::Button* const button = window.add<tk::Button>();
    button->setBounds(0, 0, 80, 25);
    int clicks = 0;
    button->onClick = [&](tk::Control*) { ++clicks; };
    tk::testing::showActive(window);
    button->setFocus();
    QTest::keyClick(tk::widgetOf(window)->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 1);
}

TEST(QtMemo, HasNoBorderNoScrollBarsWrapsWordsAndIsEditable) {
    tk::Form window;
    tk::Memo* const memo = window.add<tk::Memo>();
    const auto& edit = static_cast<const QPlainTextEdit&>(*tk::widgetOf(*memo));
    EXPECT_EQ(edit.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(edit.isReadOnly());
}

TEST(QtMemo, ContextMenuOffersCopy) {
    tk::Form window;
    tk::Memo* const memo = window.add<tk::Memo>();
    memo->setLines({"7"});
    QMenu* menu = static_cast<QPlainTextEdit&>(*tk::widgetOf(*memo)).createStandardContextMenu();
    bool hasCopy = false;
    for (const QAction* action : menu->actions()) {
        hasCopy = hasCopy || action->text().contains(QStringLiteral("Copy"));
    }
    delete menu;
    EXPECT_TRUE(hasCopy);
}

TEST(QtForm, UsesAnElevenPixelSansSerifFontForItsControls) {
    tk::Form window;
    tk::Button* const button = window.add<tk::Button>();
    tk::Memo* const memo = window.add<tk::Memo>();
    EXPECT_EQ(tk::widgetOf(*button)->font().pixelSize(), 11);
    const QFontInfo shown(tk::widgetOf(*memo)->font());
    if (!QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
    }
}

} // namespace
