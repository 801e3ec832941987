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

// Tells a screen reader news that no control shows as it changes, at once, whatever control
// has the focus. Qt 6.4's AT-SPI bridge has no announcement event, and a screen reader (Orca
// 43) reads no new name or description of a control either: the bridge's change events do not
// carry the text. What it does read at once is a notification that comes up. So the news is
// the description of a child of the window in the notification role, which the screen reader
// is told has come up, each time; it never shows on the screen and never takes the focus.
class Announcer {
public:
    explicit Announcer(QWidget& window);

    void announce(const QString& news);

    // The notification itself, as a screen reader sees it.
    QWidget& notification() const { return *notification_; }

private:
    QWidget* notification_; // a child of the window, which owns it
};

} // namespace tk
