#pragma once

#include "Control.h"
#include "Events.h"
#include "Geometry.h"
#include "Notification.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Each backend defines the form's platform side (BACKENDS.md).
namespace tk {

// A top-level window holding controls at pixel positions, in the window font. It owns its
// controls. With auto-size on it fits its client area to its visible controls when it is shown.
// The first control of its tab order that can take the focus has it when the window first
// shows.
class Form : public Control {
public:
    Form();
    ~Form() override;

    // Creates a control on this form, above the ones created before it.
    template <typename T> T* add() {
        auto control = std::make_unique<T>(*this);
        T* const created = control.get();
        controls_.push_back(std::move(control));
        return created;
    }
    // The controls in the order in which they were created.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    void setCaption(const std::string& caption);
    std::string caption() const;
    // Where the window's frame first stands on the screen.
    void setInitialPosition(int left, int top);
    Point position() const;
    // The client area's size; auto-size replaces it when the window is shown.
    void setClientSize(int width, int height);
    Size clientSize() const;
    void setAutoSize(bool on) { autoSize_ = on; }
    void setTabOrder(std::initializer_list<Control*> controls);
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    // The round that Tab goes: the tab order, then the controls it leaves out in the order they
    // were created, and from the last back to the first; Shift+Tab goes it backwards. Each
    // control that is hidden or takes no focus is passed over.
    std::vector<Control*> tabChain() const;
    // The control that Tab (forward) or Shift+Tab moves the focus to from `from`: the next one of
    // tabChain() that is shown and takes the focus, round the end; none when `from` is not in
    // the chain or no other control can take the focus.
    Control* nextInTabChain(const Control& from, bool forward) const;
    // Gives that control the focus; returns whether there was one.
    bool moveFocusOn(const Control& from, bool forward);

    // The client size the visible controls need: their right-most and bottom-most edges.
    Size sizeOfControls() const;

    // The create event, run once by createForm after the controls exist and before the window
    // is first shown.
    NotifyEvent onCreate;
    void runCreateEvent();

    // Shows the window with the focus on its first control, then runs the show event: what the
    // program does once its window is on the screen, such as opening a box.
    void show();
    NotifyEvent onShow;
    void close();

    // The control of this window that has the keyboard focus, if any.
    Control* focusedControl() const;

    // Tells a screen reader the news at once (Notification); nothing changes on the screen.
    void announce(const std::string& news) { notification_->announce(news); }
    // The window's notification, which is none of its controls.
    const Notification& notification() const { return *notification_; }

private:
    void runShowEvent();
    void applyTabOrder();
    void focusFirstControl();

    bool autoSize_ = false;
    std::vector<Control*> tabOrder_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Notification> notification_;
};

} // namespace tk
