#include "Notification.h"

#include "Form.h"
#include "NativeControl.h"
#include "QtAccessibility.h"

#include <QAccessible>
#include <QWidget>

namespace tk {

// On Qt 6.4 a screen reader (Orca 43) reads no new name or description of a control: the
// accessibility bridge's change events do not carry the text. What it does read at once is a
// notification that comes up, with its description; so each announcement is the notification
// coming up again with the news as its description.

Notification::Notification(Form& owner) {
    auto* widget = new QWidget(widgetOf(owner));
    widget->setObjectName(QStringLiteral("news"));
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 0, 0);
    widget->hide();
    setAccessibleRole(*widget, QAccessible::Notification);
    attach(std::make_unique<NativeControl>(widget, Qt::NoFocus));
}

// Qt tells the bridge that the widget came up; the widget itself stays hidden.
void Notification::tellScreenReader(const std::string& /*news*/) {
    QAccessibleEvent cameUp(widgetOf(*this), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&cameUp);
}

} // namespace tk
