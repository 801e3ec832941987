#include "Image.h"

#include "AccessibleControl.h"
#include "ChildWindow.h"
#include "Form.h"
#include "Handlers.h"
#include "ImageProcedure.h"
#include "Platform.h"

#include <windowsx.h>

namespace tk {

namespace {

Image& imageOf(NativeControl& native) {
    return static_cast<Image&>(*native.control);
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

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Where the image's picture does not reach, the image shows what lies beneath it, as a widget
// that paints only its picture does: the form's background, and the pictures of the images
// made before it on the same form that it overlaps, bottom first. A picture that covers the
// whole image (pictures are opaque) leaves nothing of that to be seen.
void paintPicture(HDC dc, NativeControl& native) {
    const Bitmap& picture = imageOf(native).picture();
    const Rect own = native.bounds;
    const UINT dpi = native.form->native().dpi;
    if (picture.width() >= own.width && picture.height() >= own.height) {
        drawPicture(dc, picture, {0, 0}, dpi);
        return;
    }
    RECT client{};
    GetClientRect(native.hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    for (const auto& control : native.form->controls()) {
        if (control.get() == native.control) {
            break;
        }
        const NativeControl& below = control->native();
        if (below.kind != ControlKind::Image || !below.visible || !overlap(below.bounds, own)) {
            continue;
        }
        const Rect area = below.bounds;
        const int saved = SaveDC(dc);
        const POINT offset{scaled(area.left - own.left, dpi), scaled(area.top - own.top, dpi)};
        IntersectClipRect(dc, offset.x, offset.y, offset.x + scaled(area.width, dpi),
                          offset.y + scaled(area.height, dpi));
        drawPicture(dc, static_cast<const Image&>(*below.control).picture(), offset, dpi);
        RestoreDC(dc, saved);
    }
    drawPicture(dc, picture, {0, 0}, dpi);
}

// A click is a press and a release of the left button, both on the image.
void release(NativeControl& native, LPARAM lParam) {
    const bool wasPressed = native.pressed;
    native.pressed = false;
    if (GetCapture() == native.hwnd) {
        ReleaseCapture();
    }
    RECT client{};
    GetClientRect(native.hwnd, &client);
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Image& image = imageOf(native);
    if (wasPressed && PtInRect(&client, at) != FALSE && image.onClick) {
        runHandler([&image] { image.onClick(&image); });
    }
}

} // namespace

LRESULT CALLBACK imageProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* const native = nativeOf(hwnd);
    if (native == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hwnd, &paint);
        paintPicture(dc, *native);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintPicture(reinterpret_cast<HDC>(wParam), *native);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        native->pressed = true;
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP:
        release(*native, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) {
            native->pressed = false;
        }
        return 0;
    case WM_GETOBJECT: {
        LRESULT result = 0;
        if (answerGetObject(*native, wParam, lParam, result)) {
            return result;
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    auto native = std::make_unique<NativeControl>(ControlKind::Image, *this, &owner);
    createChildWindow(*native, ImageClass, 0);
    attach(std::move(native));
}

void Image::repaint() {
    InvalidateRect(hwndOf(*this), nullptr, FALSE);
}

} // namespace tk
