#pragma once

#include "Events.h"

#include <QPushButton>

namespace tk {

// A push button. Space clicks it, and so does Enter with no Shift, Ctrl or Alt held; the arrow
// keys move the focus to the next (right, down) or previous (left, up) control.
class Button : public QPushButton {
public:
    explicit Button(QWidget* parent);

    NotifyEvent onClick;
    KeyDownEvent onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tk
