#pragma once

#include <QAccessible>

class QWidget;

namespace tk {

// Shows the widget to a screen reader in the given role instead of the one Qt gives its class:
// a plain widget would be an unnamed "filler", a dialog a plain "dialog".
void setAccessibleRole(QWidget& control, QAccessible::Role role);

} // namespace tk
