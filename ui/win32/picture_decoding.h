// The built-in JPEG drawing (resource LAPTOP), decoded by the system's imaging
// codecs (WIC) into a 32-bit bitmap of its own size, 144 x 110; none where the
// resource or a codec is missing. The caller owns the bitmap.
#pragma once

#include <windows.h>

HBITMAP LaptopPicture();

// Starts the decoding on a thread of its own, so that the imaging codecs load while the
// windows are made; the next LaptopPicture() waits for it and gives its bitmap.
void StartDecodingLaptopPicture();
