/*
 * Application sets up the Qt application with its desktop file name and icon. run records the main
 * form before the loop starts, and mainWindow returns it. Without a recorded form, mainWindow
 * searches the top-level widgets.
 */
#include "Application.h"

#include <QIcon>
#include <QPointer>

namespace tk {

namespace {

QPointer<Form>& shownMainForm() {
    static QPointer<Form> form;
    return form;
}

} // namespace

Application::Application(int& argc, char** argv)
    : application_(argc, argv) {
    QGuiApplication::setDesktopFileName(QStringLiteral(TK_DESKTOP_FILE_NAME));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TK_ICON_NAME)));
}

int Application::run(Form& mainForm) {
    // The QPointer turns null when the form is destroyed, and mainWindow then falls back to its
    // search.
    shownMainForm() = &mainForm;
    mainForm.show();
    return QApplication::exec();
}

Form* mainWindow() {
    if (shownMainForm() != nullptr) {
        return shownMainForm();
    }
    Form* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<Form*>(window);
        // The first visible Form wins; with none visible, the first Form found is returned.
        if (form != nullptr && (found == nullptr || (form->isVisible() && !found->isVisible()))) {
            found = form;
        }
    }
    return found;
}

} // namespace tk
