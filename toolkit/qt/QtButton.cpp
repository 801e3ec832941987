/*
 * Wraps a QPushButton so that each Qt click runs the Button's onClick through runHandler. Every
 * key press, including Tab, which Qt would otherwise spend on focus before keyPressEvent sees it,
 * first goes to keyDownReachesControl. A key it refuses is swallowed. A key it lets through is
 * sorted by buttonKeyDown into a click, a step of focus or Qt's own handling.
 */
#include "Button.h"

#include "ButtonKeys.h"
#include "Form.h"
#include "Handlers.h"
#include "KeyDownDispatch.h"
#include "NativeControl.h"
#include "QtKeys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tk {

namespace {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(Button& button, QWidget* parent)
        : QPushButton(parent)
        , button_(button) {
        // Not auto-default, so the button does not become the default of a dialog it sits in when
        // it takes the focus.
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] {
            // With no onClick set, a click does nothing.
            if (button_.onClick) {
                runHandler([this] { button_.onClick(&button_); });
            }
        });
    }

protected:
    bool event(QEvent* event) override {
        // Tab is caught here because Qt takes it in event() before keyPressEvent is called;
        // returning true ends the event, so QPushButton never moves the focus for a refused Tab.
        if (isTabGoingDown(*event) &&
            !keyDownReachesControl(&button_, button_.onKeyDown, static_cast<QKeyEvent&>(*event))) {
            return true;
        }
        return QPushButton::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!keyDownReachesControl(&button_, button_.onKeyDown, *event)) {
            return;
        }
        // The action depends on the key code, the modifiers and whether the press is an
        // auto-repeat.
        const ButtonKey action = buttonKeyDown(keyCodeOf(*event), shiftStateOf(event->modifiers()),
                                               event->isAutoRepeat());
        switch (action) {
        case ButtonKey::Click:
            event->accept();
            click();
            return;
        case ButtonKey::Nothing:
            event->accept();
            return;
        case ButtonKey::FocusNext:
        case ButtonKey::FocusPrevious:
            event->accept();
            // The step goes to the parent widget's focusNextPrevChild, which for a form follows
            // the form's own tab round.
            focusNextPrevChild(action == ButtonKey::FocusNext);
            return;
        // Both go on to QPushButton, which presses itself on Space and ignores keys it does not
        // use.
        case ButtonKey::PressSpace:
        case ButtonKey::NotTheButtons:
            QPushButton::keyPressEvent(event);
            return;
        }
    }

private:
    Button& button_;
};

QPushButton& pushButtonOf(const Button& button) {
    return static_cast<QPushButton&>(*widgetOf(button));
}

} // namespace

Button::Button(Form& owner) {
    auto* widget = new ButtonWidget(*this, widgetOf(owner));
    attach(std::make_unique<NativeControl>(widget, widget->focusPolicy()));
}

void Button::setText(const std::string& text) {
    pushButtonOf(*this).setText(toQString(text));
}

std::string Button::text() const {
    return toUtf8(pushButtonOf(*this).text());
}

void Button::click() {
    pushButtonOf(*this).click();
}

} // namespace tk
