#pragma once

#include <functional>

namespace tk {

// Hands an open box to the test's observer, when there is one, and closes it if the observer
// left it open; returns whether an observer saw it. A copy of the observer runs, so that it may
// set another one while it looks at the box.
template <typename Box>
bool showToObserver(const std::function<void(const Box&)>& slot, const Box& box,
                    const std::function<bool()>& isOpen, const std::function<void()>& close) {
    const std::function<void(const Box&)> observer = slot;
    if (!observer) {
        return false;
    }
    observer(box);
    if (isOpen()) {
        close();
    }
    return true;
}

} // namespace tk
