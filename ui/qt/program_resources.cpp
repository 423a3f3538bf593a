/*
 * Wraps the built-in pixels as an image and an icon.
 */
#include "ui/qt/program_resources.h"

#include <QPixmap>

#include "ui/qt/picture_pixels.h"

QImage LaptopPicture() { return ImageOf(LaptopPixels); }

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(ImageOf(IconPixels))); }
