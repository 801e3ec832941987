#include "Notification.h"

#include "Form.h"
#include "NativeControl.h"
#include "WebCalls.h"

namespace tk {

// A live region that is never seen: a screen reader reads its news as it comes.
Notification::Notification(Form& owner) {
    attach(std::make_unique<NativeControl>(tk_create_control(PageControl::News, handleOf(owner)),
                                           &owner, false));
}

void Notification::tellScreenReader(const std::string& news) {
    tk_announce(handleOf(*this), news.c_str());
}

} // namespace tk
