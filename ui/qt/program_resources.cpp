/*
 * Hands out the built-in pixels as Qt objects: the picture lies directly on the static bytes, the
 * icon collects one pixmap for each size.
 */
#include "ui/qt/program_resources.h"

#include <QPixmap>

#include "ui/qt/picture_pixels.h"

QImage LaptopPicture() { return ImageOf(LaptopPixels); }

QIcon ProgramIcon() {
    QIcon icon;
    for (const TPicturePixels* size : {&IconPixels16, &IconPixels22, &IconPixels24, &IconPixels32, &IconPixels48,
                                       &IconPixels64, &IconPixels128, &IconPixels256}) {
        icon.addPixmap(QPixmap::fromImage(ImageOf(*size)));
    }
    return icon;
}
