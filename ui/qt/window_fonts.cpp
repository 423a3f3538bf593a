#include "ui/qt/window_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <optional>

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

// The registered face's family and its Windows metrics, read from its data once: a
// QRawFont of a font costs another match and another load of the face, some 11
// million instructions at start-up.
struct TRegisteredFace {
    QString Family;
    TFaceMetrics Metrics;
};
std::optional<TRegisteredFace> RegisteredFace;

}  // namespace

void RegisterWindowFonts() {
    QFile file(TahomaRegular);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray data = file.readAll();
    const std::string face = WindowFaceData(std::string(data.constData(), static_cast<std::size_t>(data.size())));
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(face.data(), static_cast<qsizetype>(face.size())));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (const std::optional<TFaceMetrics> metrics = FaceMetricsOf(face); metrics && families.size() == 1) {
        RegisteredFace = TRegisteredFace{families.front(), *metrics};
    }
}

QFont WindowFont(int characterHeight) { return DesignedFont(Form1Design.WindowFont, characterHeight); }

QFont TotalFont(int characterHeight) { return DesignedFont(Form1Design.TotalFont, characterHeight); }

namespace {

int BigEndian16(const QByteArray& table, qsizetype at) {
    return (static_cast<unsigned char>(table[at]) << 8) | static_cast<unsigned char>(table[at + 1]);
}

}  // namespace

TWindowsLine WindowsLineOf(const QFont& font) {
    if (RegisteredFace && font.pixelSize() > 0 && QFontInfo(font).family() == RegisteredFace->Family) {
        return {WindowsCellHeight(RegisteredFace->Metrics, font.pixelSize()),
                WindowsAscent(RegisteredFace->Metrics, font.pixelSize())};
    }
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray head = face.fontTable("head"), os2 = face.fontTable("OS/2");
    // unitsPerEm at 18 of 'head'; usWinAscent and usWinDescent at 74 and 76 of 'OS/2'.
    if (head.size() < 20 || os2.size() < 78 || BigEndian16(head, 18) == 0 || font.pixelSize() <= 0) {
        const QFontMetrics metrics(font);
        return {metrics.height(), metrics.ascent()};
    }
    const TFaceMetrics metrics = {BigEndian16(head, 18), BigEndian16(os2, 74), BigEndian16(os2, 76)};
    return {WindowsCellHeight(metrics, font.pixelSize()), WindowsAscent(metrics, font.pixelSize())};
}
