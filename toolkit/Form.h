#pragma once

#include "Accessibility.h"
#include "Events.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace tk {

// A top-level window holding controls at pixel positions, in the window font. With auto-size on
// it fits its client area to its visible controls when it is shown. The first control of its
// tab order that can take the focus has it when the window first shows.
class Form : public QWidget {
public:
    Form();

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setInitialPosition(int left, int top) { move(left, top); }
    void setAutoSize(bool on) { autoSize_ = on; }
    void setTabOrder(std::initializer_list<QWidget*> controls);

    // The client size the visible controls need: their right-most and bottom-most edges.
    QSize sizeOfControls() const;

    // The create event, run once by createForm after the controls exist and before the window
    // is first shown.
    NotifyEvent onCreate;
    void runCreateEvent();

    void setVisible(bool visible) override;

    // Tells a screen reader the news at once (Announcer); nothing changes on the screen.
    void announce(const QString& news) { announcer_.announce(news); }
    const Announcer& announcer() const { return announcer_; }

private:
    void focusFirstControl();

    bool autoSize_ = false;
    std::vector<QWidget*> tabOrder_;
    Announcer announcer_{*this};
};

} // namespace tk
