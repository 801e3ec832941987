#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Control.h"
#include "Events.h"

#include <string>

// Each backend defines the picture control's platform side (BACKENDS.md).
namespace tk {

class Form;

// A picture control: shows its bitmap at the bitmap's own size from its top left corner, not
// stretched or centred. Drawing on its canvas draws into that bitmap and shows at once. It
// takes no keyboard focus.
class Image : public Control {
public:
    explicit Image(Form& owner);

    // The picture becomes a bitmap of the file's size and pixels; throws PictureError.
    void loadPicture(const std::string& fileName);
    // The picture becomes a copy of the bitmap, as if loaded from the file it came from; drawing
    // on either leaves the other as it is.
    void setPicture(const Bitmap& picture);

    // An image without a picture gets a white bitmap of its own size here.
    Canvas& canvas();

    const Bitmap& picture() const { return picture_; }
    bool hasPicture() const { return hasPicture_; }

    // What a click does: runs onClick. A click is a press and a release of the left button, both
    // on the image (PictureClick.h).
    void click();
    NotifyEvent onClick;

private:
    void repaint();

    Bitmap picture_;
    bool hasPicture_ = false;
    Canvas canvas_;
};

} // namespace tk
