/*
 * Makes a multi-line text box on the page whose text lives only in the page's element: every read
 * fetches it anew, and adding a line rewrites the whole text. Texts leave the control with CR LF
 * line ends through withCrLf. Only key-down events are listened to; the handler sees each key, and
 * Tab, when it gets through, moves the focus on or back by Shift.
 */
#include "Memo.h"

#include "Form.h"
#include "KeyDown.h"
#include "NativeControl.h"
#include "PageText.h"
#include "TextLines.h"
#include "WebCalls.h"
#include "WebEvents.h"

namespace tk {

namespace {

std::string valueOf(const Memo& memo) {
    return takePageText(tk_get_text(handleOf(memo)));
}

// Typing, selecting and copying are the text box's own in the browser; the key-down handler
// sees every key, and Tab moves the focus on.
void handleKey(Memo& memo, KeyCode key, ShiftState shift) {
    if (keyDownReachesControl(&memo, memo.onKeyDown, key, shift) && key == vk::Tab) {
        memo.native().owner->moveFocusOn(memo, !shift.shift);
    }
}

} // namespace

Memo::Memo(Form& owner) {
    const int handle = tk_create_control(PageControl::TextBox, handleOf(owner));
    attach(std::make_unique<NativeControl>(handle, &owner, true));
    listenTo(handle,
             {{}, [this](KeyCode key, ShiftState shift) { handleKey(*this, key, shift); }, {}});
}

void Memo::clear() {
    tk_set_text(handleOf(*this), "");
}

void Memo::addLine(const std::string& line) {
    // memoLineAfter is given the text so far, so what it appends to it can depend on that text.
    const std::string before = valueOf(*this);
    tk_set_text(handleOf(*this), (before + memoLineAfter(before, line)).c_str());
}

void Memo::setLines(const std::vector<std::string>& lines) {
    tk_set_text(handleOf(*this), memoTextOf(lines).c_str());
}

std::string Memo::text() const {
    return withCrLf(valueOf(*this));
}

std::string Memo::selectedText() const {
    return withCrLf(takePageText(tk_selected_text(handleOf(*this))));
}

void Memo::setColor(Color color) {
    native().color = color;
    // The page takes the colour as 0xRRGGBB, so the alpha bits are cleared; the full colour stays
    // in the NativeControl for color().
    tk_set_color(handleOf(*this), static_cast<int>(pixelOf(color) & ~OpaqueAlpha));
}

Color Memo::color() const {
    return native().color;
}

} // namespace tk
