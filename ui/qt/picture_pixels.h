// The built-in pictures as pixels, decoded from their files when the program was
// built (picture_pixels.cpp): 4 bytes a pixel, B, G, R, A, rows top down.
#pragma once

#include <QImage>

struct TPicturePixels {
    int Width;
    int Height;
    bool Opaque;  // alpha always 255
    const unsigned char* Bytes;
};

// The 144 x 110 drawing of the laptop, from laptop.jpg.
extern const TPicturePixels LaptopPixels;
// The program icon at 16, 22, 24, 32 (icon.png), 48, 64, 128 and 256 px square,
// from icons/<size>.png.
extern const TPicturePixels IconPixels16, IconPixels22, IconPixels24, IconPixels32, IconPixels48, IconPixels64,
    IconPixels128, IconPixels256;

// An image on the pixels themselves, without a copy.
inline QImage ImageOf(const TPicturePixels& pixels) {
    return QImage(pixels.Bytes, pixels.Width, pixels.Height, pixels.Width * 4,
                  pixels.Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}
