#include "ui/qt/window_fonts.h"

#include <QFile>
#include <QFontDatabase>

#include "ui/qt/window_face.h"

namespace {

// Only the regular face: the bold file installed beside it keeps the regular strokes
// and only spaces the letters wider, while the bold made from the regular face is
// a real one.
const QString TahomaRegular = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

QFont DesignedFont(const TFontDesign& design, int pixelSize) {
    QFont font(QString::fromUtf8(design.Face.data(), static_cast<qsizetype>(design.Face.size())));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    // Windows draws Cyrillic and Latin control texts glyph by glyph, with no kerning or
    // ligatures; and the shaper is most of the cost of a line in the log pane.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setBold(design.Bold);
    return font;
}

}  // namespace

void RegisterWindowFonts() {
    QFile file(TahomaRegular);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray data = file.readAll();
    const std::string face = WindowFaceData(std::string(data.constData(), static_cast<std::size_t>(data.size())));
    QFontDatabase::addApplicationFontFromData(QByteArray(face.data(), static_cast<qsizetype>(face.size())));
}

QFont WindowFont(int characterHeight) { return DesignedFont(Form1Design.WindowFont, characterHeight); }

QFont TotalFont(int characterHeight) { return DesignedFont(Form1Design.TotalFont, characterHeight); }
