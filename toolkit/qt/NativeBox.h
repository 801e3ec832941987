#pragma once

#include "Boxes.h"

#include <QDialog>

namespace tk {

// On Qt a box is a dialog of the toolkit's own.
struct NativeBox {
    QDialog& dialog;
};

} // namespace tk
