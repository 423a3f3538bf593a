#include "ui/window_fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {

const char* const TahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

QFont Tahoma(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

void RegisterWindowFonts() {
    for (const char* file : TahomaFiles) {
        if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QFont WindowFont() { return Tahoma(11); }

QFont TotalFont() {
    QFont font = Tahoma(13);
    font.setBold(true);
    return font;
}
