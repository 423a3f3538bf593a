// The picture and the icon that are built into the program.
#pragma once

#include <QIcon>
#include <QImage>

// The 144 x 110 JPEG drawing of the laptop, decoded; a null image when no
// JPEG reader is available.
QImage LaptopPicture();

// The program icon, one 32 x 32 image.
QIcon ProgramIcon();

// True when Qt can decode the built-in JPEG picture.
bool CanDecodeLaptopPicture();
