#pragma once

#include <string>

// Each backend defines applicationTitle() (BACKENDS.md).
namespace tk {

// The title of message boxes, error boxes and the taskbar button: the program file's name up
// to its first dot, its first letter in upper case and every later letter in lower case.
std::string titleFromProgramFile(const std::string& path);

// The title of the running program, from the platform's path of its program file.
std::string applicationTitle();

} // namespace tk
