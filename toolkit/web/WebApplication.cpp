#include "Application.h"

#include "ApplicationTitle.h"
#include "PageText.h"
#include "WebCalls.h"
#include "WebEvents.h"

namespace tk {

struct Application::Native {};

Application::Application(int& /*argc*/, char** /*argv*/)
    : native_(std::make_unique<Native>()) {}

Application::~Application() = default;

// The page lives as long as its tab: the loop never ends, and the window is never destroyed.
int Application::run(Form& mainForm) {
    mainForm.show();
    runMessageLoop();
}

std::string applicationTitle() {
    return titleFromProgramFile(takePageText(tk_program_file()));
}

} // namespace tk
