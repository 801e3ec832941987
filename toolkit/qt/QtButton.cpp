#include "Button.h"

#include "Form.h"
#include "Handlers.h"
#include "KeyDownDispatch.h"
#include "NativeControl.h"
#include "QtKeys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tk {

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(Button& button, QWidget* parent)
        : QPushButton(parent)
        , button_(button) {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] {
            if (button_.onClick) {
                runHandler([this] { button_.onClick(&button_); });
            }
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!keyDownReachesControl(&button_, button_.onKeyDown, *event)) {
            return;
        }
        if (isEnter(*event) && shiftStateOf(event->modifiers()).none()) {
            event->accept();
            click();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            event->accept();
            focusNextPrevChild(true);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            event->accept();
            focusNextPrevChild(false);
            return;
        default:
            QPushButton::keyPressEvent(event);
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
