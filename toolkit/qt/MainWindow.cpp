/*
 * Keeps the forms in creation order as QPointers, which become null once their widget is
 * destroyed.
 */
#include "MainWindow.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

std::vector<QPointer<QWidget>>& forms() {
    static std::vector<QPointer<QWidget>> created;
    return created;
}

} // namespace

QWidget* mainWindow() {
    for (const QPointer<QWidget>& form : forms()) {
        // Skips forms already destroyed, so the main window is the earliest form still alive.
        if (form != nullptr) {
            return form;
        }
    }
    return nullptr;
}

void registerForm(QWidget& form) {
    forms().emplace_back(&form);
}

void unregisterForm(QWidget& form) {
    auto& created = forms();
    // Also drops entries already gone, so the list does not grow.
    created.erase(
        std::remove_if(created.begin(), created.end(),
                       [&form](const QPointer<QWidget>& f) { return f == nullptr || f == &form; }),
        created.end());
}

} // namespace tk
