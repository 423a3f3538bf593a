// How a label's caption is laid out and drawn: CR, LF or CRLF start a line,
// word wrap breaks at spaces, tabs are expanded, an '&' is not drawn and
// underlines the character after it ("&&" draws one '&').
#pragma once

#include <QFontMetrics>
#include <QString>
#include <Qt>
#include <vector>

class QPainter;
class QRect;
class QColor;

struct TCaptionLine {
    QString Text;                // tabs still in it
    std::vector<int> Underlined; // positions in Text
};

// The display lines of a caption in a box of the given width. An empty
// caption still makes one (empty) line.
std::vector<TCaptionLine> LayoutCaption(const QString& caption, const QFontMetrics& metrics, int width,
                                        bool wordWrap);

// Width of one display line, tabs expanded to stops every eight average
// character widths.
int CaptionLineWidth(const QString& text, const QFontMetrics& metrics);

// Size of the caption without word wrap: the widest line by the number of lines,
// each line as high as Windows makes it.
QSize CaptionExtent(const QString& caption, const QFont& font);

// Draws the caption from the top of the box, each line placed by the
// horizontal part of the alignment, in one colour, in the painter's font; the
// lines one Windows line of that font apart, with Windows' baseline.
void DrawCaption(QPainter& painter, const QRect& box, const QString& caption, Qt::Alignment alignment,
                 bool wordWrap, const QColor& colour);
