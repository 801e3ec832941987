#pragma once

#include <QString>

namespace tk {

// The title of message boxes, error boxes and the taskbar button: the program file's name up
// to its first dot, its first letter in upper case and every later letter in lower case.
QString titleFromProgramFile(const QString& path);

// The title of the running program.
QString applicationTitle();

} // namespace tk
