/*
 * Installs a box observer for the log's lifetime and restores the one it replaced on destruction.
 * Each shown box is read from the screen first, then handed to closeWith if given.
 */
#include "BoxLog.h"

#include <utility>

BoxLog::BoxLog(std::function<void(const tk::ShownBox&)> closeWith) {
    previous_ =
        tk::setBoxObserver([this, closeWith = std::move(closeWith)](const tk::ShownBox& box) {
            boxes_.push_back(tk::testing::readBox(box));
            if (closeWith) {
                closeWith(box);
            }
        });
}

BoxLog::~BoxLog() {
    tk::setBoxObserver(std::move(previous_));
}

std::vector<std::string> BoxLog::texts() const {
    std::vector<std::string> texts;
    for (const Entry& box : boxes_) {
        texts.push_back(box.text);
    }
    return texts;
}
