/*
 * Non-empty news becomes the description first; tellScreenReader relies on that.
 */
#include "Notification.h"

namespace tk {

void Notification::announce(const std::string& news) {
    if (news.empty()) {
        return;
    }
    setAccessibleDescription(news);
    tellScreenReader(news);
}

} // namespace tk
