/*
 * Runs the window class of a picture that stretches a bitmap over its client area and answers
 * accessibility requests as a graphic named by its window text. The bitmap is loaded on first
 * need, kept in the window's user data and freed at WM_NCDESTROY. RegisterPictureClass must have
 * succeeded before CreatePicture can make a window.
 */
#include "ui/win32/picture.h"

#include <oleacc.h>

#include "ui/win32/accessible_object.h"
#include "ui/win32/laptop_picture.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window_class.h"

namespace {

const wchar_t* const PictureTakenProperty = L"TPicture.Taken";

// Loaded when first painted.
HBITMAP PictureOf(HWND image) {
    // The property records the attempt, not its success: a null bitmap is stored too, so a missing
    // resource is not looked up again at every paint.
    if (GetPropW(image, PictureTakenProperty) == nullptr) {
        SetPropW(image, PictureTakenProperty, image);
        SetWindowLongPtrW(image, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(LaptopPicture()));
    }
    return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(image, GWLP_USERDATA));
}

void PaintPicture(HWND image) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(image, &paint);
    RECT box;
    GetClientRect(image, &box);
    if (HBITMAP bitmap = PictureOf(image)) {
        HDC source = CreateCompatibleDC(context);
        const HGDIOBJ previous = SelectObject(source, bitmap);
        BITMAP size{};
        GetObjectW(bitmap, sizeof size, &size);
        SetStretchBltMode(context, HALFTONE);
        StretchBlt(context, 0, 0, box.right, box.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        // A bitmap still selected into a device context cannot be deleted, so it is taken out
        // before the context goes.
        SelectObject(source, previous);
        DeleteDC(source);
    }
    EndPaint(image, &paint);
}

LRESULT CALLBACK ImageProcedure(HWND image, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandledMessage(image, message, wParam, [&]() -> LRESULT {
        switch (message) {
        case WM_PAINT: PaintPicture(image); return 0;
        case WM_GETOBJECT:
            // The object id is a negative 32-bit number; the cast drops the upper half of a 64-bit
            // lParam, which may not be sign-extended.
            if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
                if (const auto answer =
                        AccessibleClientObject(image, wParam, {WindowText(image), ROLE_SYSTEM_GRAPHIC, false})) {
                    return *answer;
                }
            }
            break;
        case WM_NCDESTROY:
            if (HBITMAP bitmap = PictureOf(image)) DeleteObject(bitmap);
            RemovePropW(image, PictureTakenProperty);
            break;
        default: break;
        }
        return DefWindowProcW(image, message, wParam, lParam);
    });
}

}  // namespace

bool RegisterPictureClass() {
    // The static keeps the first answer, so a refusal is remembered and not retried.
    static const bool registered = RegisterWindowClass(ImageClass, ImageProcedure, nullptr, nullptr);
    return registered;
}

HWND CreatePicture(HWND parent, const TBox& box, const std::wstring& description) {
    HWND image = CreateChildWindow(parent, ImageClass, box);
    SetWindowTextW(image, description.c_str());
    return image;
}
