#include "ui/qt/program_resources.h"

#include <QImageReader>
#include <QPixmap>

namespace {

const QString PicturePath = QStringLiteral(":/laptop.jpg");

}  // namespace

// The resources live in a static library, so nothing would pull them into the
// program without this reference. It has to stand outside any namespace.
static void EnsureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(ui);
        return true;
    }();
    (void)registered;
}

QImage LaptopPicture() {
    EnsureResources();
    return QImage(PicturePath, "JPEG");
}

// Read as PNG by name: a QIcon made from the file's path asks every image format
// plug-in whether it reads it, loading each one (some 3.8 million instructions at start-up).
QIcon ProgramIcon() {
    EnsureResources();
    return QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/icon.png"), "PNG")));
}

bool CanDecodeLaptopPicture() {
    EnsureResources();
    return QImageReader(PicturePath, "JPEG").canRead();
}
