#pragma once

#include <string>

// The texts of the window's two message boxes, in UTF-8. Their lines are broken by line feed
// followed by carriage return; neither text ends with a line break.
std::string aboutText();
std::string helpText();
