// The built-in drawing of the laptop (bitmap resource LAPTOP, 144 x 110), decoded from
// laptop.jpg when the program was built, with the pixels the Qt window shows; none
// where the resource is missing. The caller owns the bitmap.
#pragma once

#include <windows.h>

HBITMAP LaptopPicture();
