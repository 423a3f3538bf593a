// The picture and the icon that are built into the program, as pixels decoded
// when it was built: nothing is read or decoded at start-up.
#pragma once

#include <QIcon>
#include <QImage>

// The 144 x 110 JPEG drawing of the laptop, decoded.
QImage LaptopPicture();

// The program icon, one 32 x 32 image.
QIcon ProgramIcon();
