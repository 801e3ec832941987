#include "Application.h"

#include "ApplicationTitle.h"
#include "NativeControl.h"
#include "ThemeIcon.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace tk {
namespace {

constexpr int IconSizes[] = {TK_ICON_SIZES};

// Gives the application its icon once the first window has painted its first frame: reading
// the icon takes longer than anything else before it (three PNG files to decode), and no window
// system shows an icon before the window is on the screen. Every window shown before or after
// gets it.
class IconAfterFirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(hicolorIcon(QStringLiteral(TK_ICON_NAME), IconSizes));
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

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
    native_->application.installEventFilter(new IconAfterFirstFrame); // deletes itself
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
