#pragma once

#include "Control.h"

#include <QString>
#include <QWidget>

#include <string>

namespace tk {

// On Qt a control is a widget. The toolkit control owns it; a form's widget is the parent of
// its controls' widgets.
struct NativeControl {
    NativeControl(QWidget* control, Qt::FocusPolicy focusPolicy)
        : widget(control)
        , ownFocusPolicy(focusPolicy) {}
    QWidget* widget;
    // The focus the widget's class takes by itself, given back when it is focusable again.
    Qt::FocusPolicy ownFocusPolicy;
};

inline QWidget* widgetOf(const Control& control) {
    return control.native().widget;
}

inline QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace tk
