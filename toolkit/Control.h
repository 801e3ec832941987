#pragma once

#include "Geometry.h"

#include <memory>
#include <string>

// Each backend defines a control's platform side, and what it must uphold (BACKENDS.md).
namespace tk {

// The platform's own control behind a toolkit control; each backend defines it.
struct NativeControl;

// What every control of a window has: a place in its window's client area, visibility, the
// keyboard focus, and what a screen reader calls it. Texts are UTF-8.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void setBounds(int left, int top, int width, int height);
    Rect bounds() const;
    int width() const { return bounds().width; }
    int height() const { return bounds().height; }

    // Whether the control is shown with its window; a hidden one takes no focus and no clicks.
    void setVisible(bool visible);
    bool visible() const;

    // Whether Tab, a click or the arrows can give the control the keyboard focus.
    void setFocusable(bool focusable);
    bool focusable() const;
    bool hasFocus() const;
    void setFocus();

    // What a screen reader says of the control. Setting a text it already has changes nothing,
    // so a screen reader hears only what really changed.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);
    std::string accessibleName() const;
    std::string accessibleDescription() const;

    NativeControl& native() const { return *native_; }

protected:
    Control();
    void attach(std::unique_ptr<NativeControl> native);

private:
    // Hands a text that changed to the platform, which tells a screen reader; each backend
    // defines them.
    void applyAccessibleName(const std::string& name);
    void applyAccessibleDescription(const std::string& description);

    std::unique_ptr<NativeControl> native_;
};

} // namespace tk
