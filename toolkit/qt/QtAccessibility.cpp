#include "QtAccessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tk {

namespace {

constexpr const char* RoleProperty = "tkAccessibleRole";

// Qt asks the factories installed last first, and passes every widget's class name up its
// hierarchy; this one answers only for widgets given a role here.
QAccessibleInterface* interfaceWithRole(const QString& /*className*/, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr) {
        return nullptr;
    }
    const QVariant role = control->property(RoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(control, static_cast<QAccessible::Role>(role.toInt()));
}

void installRoleFactory() {
    static const bool Installed = [] {
        QAccessible::installFactory(&interfaceWithRole);
        return true;
    }();
    (void)Installed;
}

} // namespace

void setAccessibleRole(QWidget& control, QAccessible::Role role) {
    installRoleFactory();
    control.setProperty(RoleProperty, static_cast<int>(role));
}

} // namespace tk
