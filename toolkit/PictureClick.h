#pragma once

namespace tk {

class Control;
class Image;

// A click on a picture is a press of the left button on it and the button's release on the same
// picture; a press on one picture and a release on another click neither. The backend tells
// where each press and release of the left button fell: on which picture, or beside them all.
// The browser's own click is that already, so the page needs none.
class PictureClick {
public:
    // The left button went down on the picture, or beside every picture (null).
    void press(Image* on) { pressed_ = on; }
    // The left button came up on the picture, or beside every picture (null): the picture that
    // is clicked, if any. The press is over either way.
    Image* release(Image* on) {
        Image* const pressed = pressed_;
        pressed_ = nullptr;
        return pressed != nullptr && pressed == on ? pressed : nullptr;
    }
    // The press no longer counts: the window lost the mouse, or the picture is gone.
    void cancel() { pressed_ = nullptr; }

    bool pressing() const { return pressed_ != nullptr; }
    bool pressedOn(const Control* control) const;

private:
    Image* pressed_ = nullptr;
};

} // namespace tk
