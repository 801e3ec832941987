#include "Form.h"

#include "MainWindow.h"
#include "NativeControl.h"
#include "QtAccessibility.h"
#include "WindowFont.h"

#include <QApplication>

#include <vector>

namespace tk {

namespace {

// Tab, Shift+Tab and the button's arrows reach the window as a step along its focus chain; the
// window takes that step along the form's own round (Form::nextInTabChain).
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form)
        : form_(form) {}

protected:
    bool focusNextPrevChild(bool next) override {
        const Control* const focused = form_.focusedControl();
        if (focused != nullptr) {
            form_.moveFocusOn(*focused, next);
            return true;
        }
        return QWidget::focusNextPrevChild(next);
    }

private:
    Form& form_;
};

} // namespace

Form::Form() {
    auto* window = new FormWidget(*this);
    window->setFont(windowFont());
    // A screen reader sees the form as a window named by its caption, not as a bare widget.
    setAccessibleRole(*window, QAccessible::Window);
    registerForm(*window);
    attach(std::make_unique<NativeControl>(window, Qt::NoFocus));
    notification_ = std::make_unique<Notification>(*this);
}

// The controls' widgets go before the window's own, which the base class deletes.
Form::~Form() {
    unregisterForm(*widgetOf(*this));
    controls_.clear();
}

void Form::setCaption(const std::string& caption) {
    widgetOf(*this)->setWindowTitle(toQString(caption));
}

std::string Form::caption() const {
    return toUtf8(widgetOf(*this)->windowTitle());
}

void Form::setInitialPosition(int left, int top) {
    widgetOf(*this)->move(left, top);
}

Point Form::position() const {
    const QPoint at = widgetOf(*this)->pos();
    return {at.x(), at.y()};
}

void Form::setClientSize(int width, int height) {
    widgetOf(*this)->resize(width, height);
}

Size Form::clientSize() const {
    const QSize size = widgetOf(*this)->size();
    return {size.width(), size.height()};
}

// Qt's focus chain is the order of creation until it is set, here to the whole round of Tab, for
// a step taken while no control of the form has the focus.
void Form::applyTabOrder() {
    const std::vector<Control*> chain = tabChain();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(widgetOf(*chain[i - 1]), widgetOf(*chain[i]));
    }
}

void Form::show() {
    QWidget* const window = widgetOf(*this);
    if (autoSize_) {
        const Size size = sizeOfControls();
        window->setFixedSize(size.width, size.height);
    }
    if (window->focusWidget() == nullptr) {
        focusFirstControl();
    }
    window->show();
    runShowEvent();
}

void Form::close() {
    widgetOf(*this)->close();
}

Control* Form::focusedControl() const {
    const QWidget* const focused = widgetOf(*this)->focusWidget();
    for (const auto& control : controls_) {
        if (widgetOf(*control) == focused) {
            return control.get();
        }
    }
    return nullptr;
}

} // namespace tk
