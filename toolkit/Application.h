#pragma once

#include "Form.h"

#include <QApplication>

#include <memory>
#include <utility>

namespace tk {

// The running program: Qt's application object and its event loop.
class Application {
public:
    Application(int& argc, char** argv);

    // Shows the main window and runs the event loop until it is closed.
    int run(Form& mainForm);

private:
    QApplication application_;
};

// Creates a form and runs its create event; an error in it is shown at once and the rest of
// the handler is skipped, and the form is there all the same.
template <typename F, typename... Args> std::unique_ptr<F> createForm(Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    form->runCreateEvent();
    return form;
}

} // namespace tk
