#pragma once

#include "Form.h"

#include <QApplication>

#include <memory>
#include <utility>

namespace tk {

// The running program: Qt's application object and its event loop. It names the program's
// desktop entry (the app id of its windows on Wayland) and gives every window the program's
// icon from the icon theme.
class Application {
public:
    Application(int& argc, char** argv);

    // Shows the main window and runs the event loop until it is closed.
    int run(Form& mainForm);

private:
    QApplication application_;
};

// The program's main window, which owns every box: the form that run() shows; before that (a
// box of the create event), or where no Application runs the loop (the tests), the top-level
// form, a visible one first. Null when there is no form.
Form* mainWindow();

// Creates a form and runs its create event; an error in it is shown at once and the rest of
// the handler is skipped, and the form is there all the same.
template <typename F, typename... Args> std::unique_ptr<F> createForm(Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    form->runCreateEvent();
    return form;
}

} // namespace tk
