#pragma once

#include <windows.h>

namespace tk {

class Form;

// The window procedure of a form's top-level window.
LRESULT CALLBACK formProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The program's main window: the first form made that still exists. Every box belongs to it.
HWND mainWindow();

// The form whose closing ends Application::run's message loop, while it runs.
void setRunningForm(Form* form);

} // namespace tk
