#pragma once

#include "Boxes.h"
#include "Driver.h"

#include <functional>
#include <string>
#include <vector>

// Records every box shown while it lives, as the screen shows it, and closes each one, by
// default with its button.
class BoxLog {
public:
    using Entry = tk::testing::BoxOnScreen;

    // closeWith, when given, closes the box the way a person would (a key, a click).
    explicit BoxLog(std::function<void(const tk::ShownBox&)> closeWith = {});
    ~BoxLog();
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    const std::vector<Entry>& boxes() const { return boxes_; }
    std::vector<std::string> texts() const;
    void clear() { boxes_.clear(); }

private:
    std::vector<Entry> boxes_;
    tk::BoxObserver previous_;
};
