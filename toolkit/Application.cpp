#include "Application.h"

namespace tk {

Application::Application(int& argc, char** argv)
    : application_(argc, argv) {}

int Application::run(Form& mainForm) {
    mainForm.show();
    return QApplication::exec();
}

} // namespace tk
