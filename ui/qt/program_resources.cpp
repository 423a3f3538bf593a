#include "ui/qt/program_resources.h"

#include <QImageReader>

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

QIcon ProgramIcon() {
    EnsureResources();
    return QIcon(QStringLiteral(":/icon.png"));
}

bool CanDecodeLaptopPicture() {
    EnsureResources();
    return QImageReader(PicturePath, "JPEG").canRead();
}
