#pragma once

#include "Form.h"

#include <memory>
#include <utility>

// Each backend defines the application and its message loop (BACKENDS.md).
namespace tk {

// The running program: the platform's application and its message loop.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the main window and runs the message loop until it is closed.
    int run(Form& mainForm);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

// Creates a form and runs its create event; an error in it is shown at once and the rest of
// the handler is skipped, and the form is there all the same.
template <typename F, typename... Args> std::unique_ptr<F> createForm(Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    form->runCreateEvent();
    return form;
}

} // namespace tk
