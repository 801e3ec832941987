#include "Application.h"

#include "ApplicationTitle.h"
#include "NativeControl.h"

#include <QApplication>
#include <QIcon>

namespace tk {

struct Application::Native {
    Native(int& argc, char** argv)
        : application(argc, argv) {}
    QApplication application;
};

Application::Application(int& argc, char** argv)
    : native_(std::make_unique<Native>(argc, argv)) {
    // The desktop entry's name is the windows' Wayland app id, by which the desktop pairs them
    // with the entry; the icon is the entry's, from the icon theme.
    QGuiApplication::setDesktopFileName(QStringLiteral(TK_DESKTOP_FILE_NAME));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TK_ICON_NAME)));
}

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
