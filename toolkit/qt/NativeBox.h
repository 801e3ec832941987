#pragma once

#include "Boxes.h"

#include <QDialog>

namespace tk {

// On Qt a box is a dialog of the toolkit's own.
struct NativeBox {
    QDialog& dialog;
};

} // namespace tk

namespace tk {

class InputDialog;

// On Qt an input box is a dialog of the toolkit's own, with a line edit for each field.
struct NativeInputBox {
    InputDialog& dialog;
};

} // namespace tk
