/*
 * Sets accessible names and descriptions only when they change. A role is stored as a widget
 * property, which a factory installed once turns into an interface when Qt asks for one. Announcer
 * reads news through a hidden child in the notification role: it sets the news as the child's
 * description and then reports the child as shown.
 */
#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tk {

namespace {

// setAccessibleRole stores the role here as an int; interfaceWithRole reads it back.
constexpr const char* RoleProperty = "tkAccessibleRole";

// Qt asks the factories installed last first, and passes every widget's class name up its
// hierarchy; this one answers only for widgets given a role here.
QAccessibleInterface* interfaceWithRole(const QString& /*className*/, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr) {
        return nullptr;
    }
    const QVariant role = control->property(RoleProperty);
    // Widgets without a stored role return null, so Qt's other factories build their interfaces.
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(control, static_cast<QAccessible::Role>(role.toInt()));
}

void installRoleFactory() {
    // The static is initialised only once, so the factory is installed on the first role set and
    // never twice.
    static const bool Installed = [] {
        QAccessible::installFactory(&interfaceWithRole);
        return true;
    }();
    (void)Installed;
}

} // namespace

void setAccessibleName(QWidget& control, const QString& name) {
    if (control.accessibleName() != name) {
        control.setAccessibleName(name);
    }
}

void setAccessibleDescription(QWidget& control, const QString& description) {
    if (control.accessibleDescription() != description) {
        control.setAccessibleDescription(description);
    }
}

void setAccessibleRole(QWidget& control, QAccessible::Role role) {
    installRoleFactory();
    control.setProperty(RoleProperty, static_cast<int>(role));
}

Announcer::Announcer(QWidget& window)
    : notification_(new QWidget(&window)) {
    notification_->setObjectName(QStringLiteral("news"));
    // Zero size, hidden and never focusable: the notification stays off the screen and out of tab
    // order.
    notification_->setFocusPolicy(Qt::NoFocus);
    notification_->setGeometry(0, 0, 0, 0);
    notification_->hide();
    setAccessibleRole(*notification_, QAccessible::Notification);
}

void Announcer::announce(const QString& news) {
    if (news.isEmpty()) {
        return;
    }
    // An unchanged description is not set again, so repeated news sends only the show event, which
    // is what makes the screen reader read it.
    setAccessibleDescription(*notification_, news);
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tk
