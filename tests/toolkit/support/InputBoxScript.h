#pragma once

#include "InputBox.h"

#include <functional>
#include <utility>

// Runs the steps on every input box shown while it lives, the way a person would use it (the
// test driver's typeIntoField, clickInputBoxButton, ...); a box the steps leave open is
// cancelled.
class InputBoxScript {
public:
    explicit InputBoxScript(std::function<void(const tk::ShownInputBox&)> steps)
        : previous_(tk::setInputBoxObserver(
              [this, steps = std::move(steps)](const tk::ShownInputBox& box) {
                  ++shown_;
                  steps(box);
              })) {}
    ~InputBoxScript() { tk::setInputBoxObserver(std::move(previous_)); }
    InputBoxScript(const InputBoxScript&) = delete;
    InputBoxScript& operator=(const InputBoxScript&) = delete;

    int shown() const { return shown_; }

private:
    int shown_ = 0;
    tk::InputBoxObserver previous_;
};
