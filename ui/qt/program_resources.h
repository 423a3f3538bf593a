// The picture and the icon that are built into the program, as pixels decoded
// when it was built: nothing is read or decoded at start-up.
#pragma once

#include <QIcon>
#include <QImage>

// The 144 x 110 JPEG drawing of the laptop, decoded.
QImage LaptopPicture();

// The program icon, in each size the package installs: 16 to 256 px.
QIcon ProgramIcon();
