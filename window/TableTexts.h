#pragma once

#include <QString>

// The texts of the window's two message boxes. Their lines are broken by line feed followed by
// carriage return; neither text ends with a line break.
QString aboutText();
QString helpText();
