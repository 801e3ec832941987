/*
 * Drives the toolkit's Qt widgets the way a person would, through QTest mouse and key events and
 * QApplication activation. It reads back what the widgets show: labels, buttons, clipboard text,
 * accessibility data and grabbed pixels. Controls are reached through widgetOf, plain boxes
 * through the QDialog held in the shown box, and input boxes through an InputDialog's edits,
 * labels and refusal label. Most key and typing actions first make the target window active. Only
 * pressInInputBox pumps the event queue afterwards.
 */
#include "Driver.h"

#include "InputDialog.h"
#include "NativeBox.h"
#include "NativeControl.h"
#include "QtKeyPress.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace tk::testing {

namespace {

QWidget& windowOf(const Control& control) {
    // The top-level widget that holds the control, in whose coordinates clicks are given.
    return *widgetOf(control)->window();
}

// The roles the tests check map one-to-one, and every other Qt role reads as Role::Other.
Role roleOf(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
        return Role::Window;
    case QAccessible::Button:
        return Role::Button;
    case QAccessible::EditableText:
        return Role::EditableText;
    case QAccessible::Graphic:
        return Role::Graphic;
    case QAccessible::AlertMessage:
        return Role::Alert;
    case QAccessible::Notification:
        return Role::Notification;
    default:
        return Role::Other;
    }
}

// A widget with no accessibility interface yields a default Accessible; otherwise the name,
// description, role and the focusable and invisible state flags are read from the interface.
Accessible accessibleOfWidget(QWidget* widget) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        return {};
    }
    return {toUtf8(accessible->text(QAccessible::Name)),
            toUtf8(accessible->text(QAccessible::Description)), roleOf(accessible->role()),
            accessible->state().focusable != 0, accessible->state().invisible != 0};
}

Qt::MouseButton qtButtonOf(MouseButton button) {
    // Any button other than Left is sent as the right button.
    return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

} // namespace

void showActive(Form& window) {
    window.show();
    // The window is also made Qt's active window, which focusedControl checks before it answers.
    QApplication::setActiveWindow(widgetOf(window));
}

void processEvents() {
    QApplication::processEvents();
}

void click(const Control& control) {
    const QWidget* const widget = widgetOf(control);
    QWidget& window = windowOf(control);
    // The click goes to the top-level QWindow at the widget's centre, mapped into window
    // coordinates. For a 100×20 widget at (10,40) in its window, rect().center() is (49,9), so the
    // click lands at (59,49).
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(&window, widget->rect().center()));
}

void pressAndRelease(const Control& control, MouseButton button, Point press, Point release) {
    QWidget* const widget = widgetOf(control);
    // Press and release go straight to the widget, with points in its own coordinates and no
    // motion event between them.
    QTest::mousePress(widget, qtButtonOf(button), {}, QPoint(press.x, press.y));
    QTest::mouseRelease(widget, qtButtonOf(button), {}, QPoint(release.x, release.y));
}

// A box that was open took the activation; a person would be back in the window.
void press(Form& window, KeyCode key, ShiftState shift) {
    QApplication::setActiveWindow(widgetOf(window));
    const QtKey qtKey = qtKeyOf(key, shift);
    // The key is sent to the window's QWindow, so Qt hands it to the widget that holds the focus
    // there.
    QTest::keyClick(widgetOf(window)->windowHandle(), qtKey.key, qtKey.modifiers);
}

namespace {

// QTest types only ASCII as keys; any other character comes as a key event with its text.
void typeInto(QWidget* widget, const std::string& text) {
    for (const QChar character : toQString(text)) {
        // Code units below 0x80 go as real key clicks. Every other UTF-16 code unit goes as a
        // Key_unknown event that carries it as text.
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), {});
        }
    }
}

} // namespace

// The repeats as the key events a held key gives, marked as repeats.
void pressHeld(Form& window, KeyCode key, int repeats) {
    QApplication::setActiveWindow(widgetOf(window));
    // Every event goes to the focus widget of the now active window. With repeats 2 it gets three
    // presses, the last two marked as auto-repeat, and then one release.
    QWidget* const focused = QApplication::focusWidget();
    const QtKey qtKey = qtKeyOf(key, {});
    QTest::keyPress(focused, qtKey.key, qtKey.modifiers);
    // Only Space carries text, so its repeats type further spaces, while other keys' repeats carry
    // none.
    const QString text = key == vk::Space ? QStringLiteral(" ") : QString();
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent again(QEvent::KeyPress, qtKey.key, qtKey.modifiers, text, true);
        QApplication::sendEvent(focused, &again);
    }
    QTest::keyRelease(focused, qtKey.key, qtKey.modifiers);
}

void type(Form& window, const std::string& text) {
    QApplication::setActiveWindow(widgetOf(window));
    typeInto(QApplication::focusWidget(), text);
}

// The key goes where the focus is in the box, on its button, as a person's would.
void pressInBox(const ShownBox& box, KeyCode key) {
    const QtKey qtKey = qtKeyOf(key, {});
    QWidget* const focused = box.box.dialog.focusWidget();
    // When nothing in the dialog has the focus, the key goes to the dialog itself.
    QTest::keyClick(focused != nullptr ? focused : &box.box.dialog, qtKey.key, qtKey.modifiers);
}

void clickBoxButton(const ShownBox& box) {
    // The first push button found among the dialog's descendants is the one clicked.
    QPushButton* const button = box.box.dialog.findChild<QPushButton*>();
    QTest::mouseClick(button, Qt::LeftButton);
}

bool boxIsOpen(const ShownBox& box) {
    return box.box.dialog.isVisible();
}

// The box's shown labels are its sign (a picture) and its text; its shown push buttons its
// buttons, each without the mark of its access key.
BoxOnScreen readBox(const ShownBox& box) {
    const QDialog& dialog = box.box.dialog;
    BoxOnScreen shown;
    shown.title = toUtf8(dialog.windowTitle());
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible()) {
            continue;
        }
        // Any visible label with a pixmap marks the Error icon, whatever the picture is. Of the
        // labels with text, the last one visited gives the box's text.
        if (!label->pixmap().isNull()) {
            shown.icon = BoxIcon::Error;
        } else if (!label->text().isEmpty()) {
            shown.text = toUtf8(label->text());
        }
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            // The copy is needed because remove changes its string in place; a caption of &Retry
            // reads back as Retry.
            shown.buttons.push_back(toUtf8(QString(button->text()).remove(u'&')));
        }
    }
    return shown;
}

std::string clipboardText() {
    // Carriage returns are dropped, so copied line breaks read back as plain line feeds.
    return toUtf8(QGuiApplication::clipboard()->text().remove(u'\r'));
}

void clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

Accessible accessibleOf(const Control& control) {
    return accessibleOfWidget(widgetOf(control));
}

Accessible accessibleOf(const ShownBox& box) {
    return accessibleOfWidget(&box.box.dialog);
}

Bitmap grab(const Control& control) {
    const QImage shown = widgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bitmap starts white at the grabbed size, and each RGB32 scan line is then copied into
    // its row whole.
    Bitmap pixels(shown.width(), shown.height(), White);
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(shown.constScanLine(y));
        std::copy_n(row, shown.width(), pixels.row(y));
    }
    return pixels;
}

const Control* focusedControl(const Form& window) {
    // A form that is not Qt's active window reports no focused control, whatever the form itself
    // records.
    if (QApplication::activeWindow() != widgetOf(window)) {
        return nullptr;
    }
    return window.focusedControl();
}

InputBoxView readInputBox(const ShownInputBox& box) {
    const InputDialog& dialog = box.box.dialog;
    InputBoxView view;
    view.title = toUtf8(dialog.windowTitle());
    // Labels and edits are paired by index, so the dialog must hold a label for each edit. The
    // label loses its access-key mark, while button captions are read as they stand.
    for (std::size_t i = 0; i < dialog.edits().size(); ++i) {
        const QLineEdit* const edit = dialog.edits()[i];
        view.fields.push_back(
            {toUtf8(dialog.labels()[i]->text().remove(u'&')), toUtf8(edit->text())});
        if (dialog.focusWidget() == edit) {
            view.focusedField = i;
        }
    }
    if (dialog.refusal().isVisible()) {
        view.refusal = toUtf8(dialog.refusal().text());
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        view.buttons.push_back(toUtf8(button->text()));
    }
    return view;
}

void typeIntoField(const ShownInputBox& box, std::size_t field, const std::string& text) {
    QLineEdit* const edit = box.box.dialog.edits().at(field);
    QApplication::setActiveWindow(&box.box.dialog);
    // A click focuses the field and Ctrl+A selects its text, so typing replaces it. Empty text
    // would type nothing, so Delete clears the selection instead.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    typeInto(edit, text);
}

void pressInInputBox(const ShownInputBox& box, KeyCode key) {
    QApplication::setActiveWindow(&box.box.dialog);
    const QtKey qtKey = qtKeyOf(key, {});
    QWidget* const focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &box.box.dialog, qtKey.key, qtKey.modifiers);
    // What the box does after the key, before a person could press the next one.
    QCoreApplication::processEvents();
}

void clickInputBoxButton(const ShownInputBox& box, const std::string& button) {
    for (QPushButton* each : box.box.dialog.findChildren<QPushButton*>()) {
        // Captions are compared as they stand, access-key marks included. When none matches, a
        // nonfatal test failure is recorded and nothing is clicked.
        if (toUtf8(each->text()) == button) {
            QTest::mouseClick(each, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << button;
}

bool inputBoxIsOpen(const ShownInputBox& box) {
    return box.box.dialog.isVisible();
}

Accessible accessibleOfField(const ShownInputBox& box, std::size_t field) {
    return accessibleOfWidget(box.box.dialog.edits().at(field));
}

// These are fixed answers for this driver; the web driver answers false to both.
bool windowReadableUnderBox() {
    return true;
}

bool keyDownHandlerKeepsCharactersFromTextBox() {
    return true;
}

} // namespace tk::testing
