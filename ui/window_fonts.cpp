#include "ui/window_fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {

// Only the regular face: the bold file installed beside it keeps the regular strokes
// and only spaces the letters wider, while the bold made from the regular face is
// a real one.
const QString TahomaRegular = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

QFont Tahoma(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

void RegisterWindowFonts() {
    if (QFile::exists(TahomaRegular)) QFontDatabase::addApplicationFont(TahomaRegular);
}

QFont WindowFont() { return Tahoma(11); }

QFont TotalFont() {
    QFont font = Tahoma(13);
    font.setBold(true);
    return font;
}
