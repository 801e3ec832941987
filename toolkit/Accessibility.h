#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace tk {

// How a screen reader sees a control, through Qt's own accessibility layer. Qt tells the
// screen reader about every name or description set here; these setters leave an unchanged
// text alone, so that only what really changed is announced again.
void setAccessibleName(QWidget& control, const QString& name);
void setAccessibleDescription(QWidget& control, const QString& description);

// Shows the control to a screen reader in the given role instead of the one Qt gives its
// class: a plain widget would be an unnamed "filler", a dialog a plain "dialog".
void setAccessibleRole(QWidget& control, QAccessible::Role role);

// Tells a screen reader that the box has just come up and is to be read out at once.
void announceAlert(QWidget& box);

} // namespace tk
