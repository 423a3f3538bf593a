#include "ui/qt/caption.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/model/word_wrap.h"
#include "ui/qt/window_fonts.h"

namespace {

struct TParagraph {
    QString Text;
    // Positions in Text, counted with the prefixes already gone, in rising order.
    std::vector<int> Underlined;
};

// Splits at CR, LF and CRLF and takes the '&' prefixes out.
std::vector<TParagraph> Paragraphs(const QString& caption) {
    // Starting with one paragraph gives an empty caption its line; a break at the end likewise
    // leaves an empty last one.
    std::vector<TParagraph> paragraphs(1);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') ++i;
            paragraphs.emplace_back();
            continue;
        }
        TParagraph& paragraph = paragraphs.back();
        if (c == u'&') {
            // An '&' with no character after it on its line is dropped.
            if (i + 1 >= caption.size() || caption[i + 1] == u'\r' || caption[i + 1] == u'\n') continue;
            ++i;
            // The length so far is the index the next character will get: "A&&B &C" becomes "A&B
            // C" with position 4 underlined.
            if (caption[i] != u'&') paragraph.Underlined.push_back(static_cast<int>(paragraph.Text.size()));
        }
        paragraph.Text += caption[i];
    }
    return paragraphs;
}

int TabWidth(const QFontMetrics& metrics) { return std::max(1, 8 * metrics.averageCharWidth()); }

// Calls visit(segment, x) for each tab-separated segment of a display line, x counted
// from the line's start with each tab moving to the next stop; gives the line's width.
template <typename Visit>
int LaySegments(const QString& text, const QFontMetrics& metrics, Visit&& visit) {
    const int tab = TabWidth(metrics);
    int x = 0;
    const QStringList segments = text.split(u'\t');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // A tab moves on even from a stop: with stops 40 apart, 39 goes to 40 and 40 goes to 80.
        if (i > 0) x = (x / tab + 1) * tab;
        visit(segments[i], x);
        x += metrics.horizontalAdvance(segments[i]);
    }
    return x;
}

void AddLine(std::vector<TCaptionLine>& lines, const TParagraph& paragraph, qsizetype start, qsizetype end) {
    TCaptionLine line{paragraph.Text.mid(start, end - start), {}};
    // Positions become relative to the line; one on a space dropped at a break falls in no line.
    for (const int position : paragraph.Underlined) {
        if (position >= start && position < end) line.Underlined.push_back(static_cast<int>(position - start));
    }
    lines.push_back(std::move(line));
}

void WrapParagraph(std::vector<TCaptionLine>& lines, const TParagraph& paragraph, const QFontMetrics& metrics,
                   int width, bool wordWrap) {
    const QString& text = paragraph.Text;
    const auto isSpace = [&](std::size_t at) { return text[static_cast<qsizetype>(at)] == u' '; };
    const auto fits = [&](std::size_t start, std::size_t length) {
        const QString line = text.mid(static_cast<qsizetype>(start), static_cast<qsizetype>(length));
        return CaptionLineWidth(line, metrics) <= width;
    };
    for (const TLineSpan& span : WrappedLines(static_cast<std::size_t>(text.size()), wordWrap, isSpace, fits)) {
        AddLine(lines, paragraph, static_cast<qsizetype>(span.Start), static_cast<qsizetype>(span.Start + span.Length));
    }
}

// On a scaled screen the font is drawn at the scaled size, whose Windows cell is a
// little taller than the scaled cell of the unscaled size (13 px at 11 px is 26 at
// twice, but the 22-px font's is 27): the last line's descenders would reach a
// device pixel past the box. By how much, in the painter's units, to lift the text.
qreal DescentOverflow(const QPainter& painter, const QRect& box, const TWindowsLine& cell, int lineCount) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio <= 1.0 || lineCount == 0 || painter.font().pixelSize() <= 0) return 0;
    QFont scaled = painter.font();
    scaled.setPixelSize(qRound(painter.font().pixelSize() * ratio));
    const TWindowsLine deviceCell = WindowsLineOf(scaled);
    const qreal lastBaseline = (box.top() + (lineCount - 1) * cell.Height + cell.Ascent) * ratio;
    const qreal lastBottom = lastBaseline + (deviceCell.Height - deviceCell.Ascent);
    const qreal boxBottom = (box.top() + box.height()) * ratio;
    return std::max<qreal>(0, std::ceil(lastBottom - boxBottom)) / ratio;
}

// Draws a text at a point of the painter's units. A bold face on a scaled screen is
// drawn at the device's size on an unscaled painter: FreeType's emboldening is sized by
// the face's own size, so under Qt's scaling the strokes came out barely thicker than
// the regular face's.
class TCaptionPen {
public:
    explicit TCaptionPen(QPainter& painter)
        : Painter(painter), Ratio(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0) {
        if (Ratio == 1.0 || !painter.font().bold() || painter.font().pixelSize() <= 0) return;
        DeviceFont = painter.font();
        DeviceFont.setPixelSize(qRound(painter.font().pixelSize() * Ratio));
        DeviceFromLogical = painter.worldTransform() * QTransform::fromScale(Ratio, Ratio);
        AtDeviceSize = true;
    }

    void Draw(QPointF at, const QString& text) {
        if (!AtDeviceSize) {
            Painter.drawText(at, text);
            return;
        }
        const QTransform logical = Painter.worldTransform();
        const QFont font = Painter.font();
        Painter.setWorldTransform(QTransform::fromScale(1 / Ratio, 1 / Ratio));
        Painter.setFont(DeviceFont);
        Painter.drawText(DeviceFromLogical.map(at), text);
        Painter.setFont(font);
        Painter.setWorldTransform(logical);
    }

private:
    QPainter& Painter;
    qreal Ratio;
    QFont DeviceFont;
    QTransform DeviceFromLogical;
    bool AtDeviceSize = false;
};

}  // namespace

std::vector<TCaptionLine> LayoutCaption(const QString& caption, const QFontMetrics& metrics, int width,
                                        bool wordWrap) {
    std::vector<TCaptionLine> lines;
    for (const TParagraph& paragraph : Paragraphs(caption)) WrapParagraph(lines, paragraph, metrics, width, wordWrap);
    return lines;
}

int CaptionLineWidth(const QString& text, const QFontMetrics& metrics) {
    return LaySegments(text, metrics, [](const QString&, int) {});
}

QSize CaptionExtent(const QString& caption, const QFont& font) {
    const QFontMetrics metrics(font);
    // Without word wrap the width is not looked at, so 0 will do.
    const std::vector<TCaptionLine> lines = LayoutCaption(caption, metrics, 0, false);
    int width = 0;
    for (const TCaptionLine& line : lines) width = std::max(width, CaptionLineWidth(line.Text, metrics));
    return {width, static_cast<int>(lines.size()) * WindowsLineOf(font).Height};
}

void DrawCaption(QPainter& painter, const QRect& box, const QString& caption, Qt::Alignment alignment,
                 bool wordWrap, const QColor& colour) {
    const QFontMetrics metrics(painter.font());
    const TWindowsLine cell = WindowsLineOf(painter.font());
    const std::vector<TCaptionLine> lines = LayoutCaption(caption, metrics, box.width(), wordWrap);
    const qreal lift = DescentOverflow(painter, box, cell, static_cast<int>(lines.size()));
    painter.setPen(colour);
    TCaptionPen pen(painter);
    int top = box.top();
    for (const TCaptionLine& line : lines) {
        int left = box.left();
        if (alignment & Qt::AlignHCenter) left += (box.width() - CaptionLineWidth(line.Text, metrics)) / 2;
        const int baseline = top + cell.Ascent;

        LaySegments(line.Text, metrics, [&](const QString& segment, int x) {
            pen.Draw(QPointF(left + x, baseline - lift), segment);
        });
        for (const int position : line.Underlined) {
            if (line.Text[position] == u'\t') continue;
            const int from = left + CaptionLineWidth(line.Text.left(position), metrics);
            painter.fillRect(QRectF(from, baseline + metrics.underlinePos() - lift,
                                    metrics.horizontalAdvance(line.Text[position]), std::max(1, metrics.lineWidth())),
                             colour);
        }
        top += cell.Height;
    }
}
