#include "ui/win32/laptop_picture.h"

// A section, so that it is drawn (and stretched) from its own pixels, whatever the screen's depth.
HBITMAP LaptopPicture() {
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), L"LAPTOP", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
