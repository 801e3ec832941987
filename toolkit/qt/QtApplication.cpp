#include "Application.h"

#include "ApplicationTitle.h"
#include "NativeControl.h"
#include "ThemeIcon.h"

#include <QApplication>

namespace tk {
namespace {

constexpr int IconSizes[] = {TK_ICON_SIZES};

} // namespace

struct Application::Native {
    Native(int& argc, char** argv)
        : application(argc, argv) {}
    QApplication application;
};

Application::Application(int& argc, char** argv)
    : native_(std::make_unique<Native>(argc, argv)) {
    // The desktop entry's name is the windows' Wayland app id, by which the desktop pairs them
    // with the entry and so with its icon; on X11 the windows carry the entry's icon themselves.
    QGuiApplication::setDesktopFileName(QStringLiteral(TK_DESKTOP_FILE_NAME));
    QApplication::setWindowIcon(hicolorIcon(QStringLiteral(TK_ICON_NAME), IconSizes));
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
