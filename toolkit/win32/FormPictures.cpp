#include "FormPictures.h"

#include "Form.h"
#include "Image.h"
#include "Platform.h"

#include <windowsx.h>

namespace tk {

namespace {

const Form& formOf(const NativeControl& form) {
    return static_cast<const Form&>(*form.control);
}

// The bitmap's own pixels, drawn as a top-down 32-bit DIB without a copy: both keep 0xFFRRGGBB
// words. At a DPI above 96 every pixel of the picture is drawn as a block of the scaled size,
// as the rest of the layout is scaled. `offset` is where the picture's top left falls in the
// device context.
void drawPicture(HDC dc, const Bitmap& picture, POINT offset, UINT dpi) {
    if (picture.empty()) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width();
    info.bmiHeader.biHeight = -picture.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (dpi == USER_DEFAULT_SCREEN_DPI) {
        SetDIBitsToDevice(dc, offset.x, offset.y, static_cast<DWORD>(picture.width()),
                          static_cast<DWORD>(picture.height()), 0, 0, 0,
                          static_cast<UINT>(picture.height()), picture.data(), &info,
                          DIB_RGB_COLORS);
        return;
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, offset.x, offset.y, scaled(picture.width(), dpi),
                  scaled(picture.height(), dpi), 0, 0, picture.width(), picture.height(),
                  picture.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

// A shown image whose picture covers it (pictures are opaque) hides all beneath it.
bool hidesWhatLiesBeneath(const NativeControl& native) {
    if (native.kind != ControlKind::Image || !native.visible) {
        return false;
    }
    const Bitmap& picture = static_cast<const Image&>(*native.control).picture();
    return picture.width() >= native.bounds.width && picture.height() >= native.bounds.height;
}

// Leaves out of the clip what the controls from `from` on hide.
void leaveOutHidden(HDC dc, const std::vector<std::unique_ptr<Control>>& controls,
                    std::size_t from) {
    for (std::size_t c = from; c < controls.size(); ++c) {
        if (hidesWhatLiesBeneath(controls[c]->native())) {
            const RECT hidden = areaOf(controls[c]->native());
            ExcludeClipRect(dc, hidden.left, hidden.top, hidden.right, hidden.bottom);
        }
    }
}

} // namespace

// Each image shows its picture from its top left, cut at its edges; where the picture does not
// reach, what lies beneath shows: the background and the images below it. What an image above
// hides is not drawn.
void paintFormArea(HDC dc, const NativeControl& form, const RECT& area) {
    const auto& controls = formOf(form).controls();
    int saved = SaveDC(dc);
    leaveOutHidden(dc, controls, 0);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    RestoreDC(dc, saved);
    for (std::size_t c = 0; c < controls.size(); ++c) {
        const NativeControl& image = controls[c]->native();
        const RECT bounds = areaOf(image);
        RECT shown{};
        if (image.kind != ControlKind::Image || !image.visible ||
            IntersectRect(&shown, &bounds, &area) == FALSE) {
            continue;
        }
        saved = SaveDC(dc);
        IntersectClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
        leaveOutHidden(dc, controls, c + 1);
        drawPicture(dc, static_cast<const Image&>(*image.control).picture(),
                    {bounds.left, bounds.top}, form.dpi);
        RestoreDC(dc, saved);
    }
}

void repaintPicture(const NativeControl& image) {
    HWND form = image.form->native().hwnd;
    if (IsWindowVisible(form) != FALSE) {
        const RECT area = areaOf(image);
        InvalidateRect(form, &area, FALSE);
    }
}

std::vector<const NativeControl*> picturesOf(const NativeControl& form) {
    std::vector<const NativeControl*> pictures;
    const auto& controls = formOf(form).controls();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if ((*control)->native().kind == ControlKind::Image) {
            pictures.push_back(&(*control)->native());
        }
    }
    return pictures;
}

const NativeControl* pictureAt(const NativeControl& form, POINT at) {
    for (const NativeControl* image : picturesOf(form)) {
        const RECT area = areaOf(*image);
        if (image->visible && PtInRect(&area, at) != FALSE) {
            return image;
        }
    }
    return nullptr;
}

namespace {

Image* imageAt(const NativeControl& form, POINT at) {
    const NativeControl* const image = pictureAt(form, at);
    return image != nullptr ? static_cast<Image*>(image->control) : nullptr;
}

} // namespace

// The form takes the mouse while the button is down on an image, so that it sees the release
// wherever it falls.
bool handlePictureClick(NativeControl& form, UINT message, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN: {
        Image* const image = imageAt(form, at);
        form.pictureClick.press(image);
        if (image == nullptr) {
            return false;
        }
        SetCapture(form.hwnd);
        return true;
    }
    case WM_LBUTTONUP: {
        const bool pressing = form.pictureClick.pressing();
        Image* const clicked = form.pictureClick.release(imageAt(form, at));
        if (GetCapture() == form.hwnd) {
            ReleaseCapture();
        }
        if (clicked != nullptr) {
            clicked->click();
        }
        return pressing;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != form.hwnd) {
            form.pictureClick.cancel();
        }
        return false;
    default:
        return false;
    }
}

} // namespace tk
