#include "Application.h"

#include "ApplicationTitle.h"
#include "NativeControl.h"

#include <QApplication>

namespace tk {

struct Application::Native {
    Native(int& argc, char** argv)
        : application(argc, argv) {}
    QApplication application;
};

Application::Application(int& argc, char** argv)
    : native_(std::make_unique<Native>(argc, argv)) {}

Application::~Application() = default;

int Application::run(Form& mainForm) {
    mainForm.show();
    return QApplication::exec();
}

std::string applicationTitle() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return titleFromProgramFile(toUtf8(QCoreApplication::applicationFilePath()));
}

} // namespace tk
