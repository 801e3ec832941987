#pragma once

class QWidget;

namespace tk {

// The program's main window: the first form created that still exists. Every box belongs to it,
// whether it is the active window or not, so a box never hides behind it.
QWidget* mainWindow();
void registerForm(QWidget& form);
void unregisterForm(QWidget& form);

} // namespace tk
