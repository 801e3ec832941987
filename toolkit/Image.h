#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Events.h"

#include <QWidget>

#include <string>

namespace tk {

// A picture control: shows its bitmap at the bitmap's own size from its top left corner, not
// stretched or centred. Drawing on its canvas draws into that bitmap and shows at once.
class Image : public QWidget {
public:
    explicit Image(QWidget* parent);

    // The picture becomes a bitmap of the file's size and pixels; throws PictureError.
    void loadPicture(const std::string& fileName);
    // The picture becomes a copy of the bitmap, as if loaded from the file it came from; drawing
    // on either leaves the other as it is.
    void setPicture(const Bitmap& picture);

    // An image without a picture gets a white bitmap of its own size here.
    Canvas& canvas();

    const Bitmap& picture() const { return picture_; }
    bool hasPicture() const { return hasPicture_; }

    NotifyEvent onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Bitmap picture_;
    bool hasPicture_ = false;
    bool pressed_ = false;
    Canvas canvas_;
};

} // namespace tk
