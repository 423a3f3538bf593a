#include "ui/qt/visible_frame.h"

#include <QPainter>
#include <map>
#include <tuple>

#include "ui/model/density.h"
#include "ui/model/readable_colour.h"
#include "ui/qt/colour_conversion.h"
#include "ui/qt/window_fonts.h"

namespace {

// A control's edge must read at 3:1 against what surrounds it (WCAG 2.1's 1.4.11).
constexpr double ControlEdgeContrast = 3.0;

// The control's edge as it shows unfocused: the style's outline (a shade darker than
// the face), or the frame of its own where that shade is under 3:1.
struct TEdge {
    QColor Colour;
    bool Own;
};

// Worked out once for each face and mid colour: a control asks at every paint.
TEdge EdgeOf(const QWidget& control) {
    const QWidget* form = control.parentWidget() != nullptr ? control.parentWidget() : &control;
    const QColor face = form->palette().color(QPalette::Window);
    const QColor mid = control.palette().color(QPalette::Active, QPalette::Mid);
    static std::map<std::pair<QRgb, QRgb>, TEdge> known;
    const std::pair<QRgb, QRgb> key = {face.rgba(), mid.rgba()};
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const QColor outline = face.darker(140);
    const TEdge edge = ContrastRatio(ModelColour(outline), ModelColour(face)) >= ControlEdgeContrast
                           ? TEdge{outline, false}
                           : TEdge{QtColour(ReadableColour(ModelColour(mid), ModelColour(face), ControlEdgeContrast)), true};
    return known[key] = edge;
}

}  // namespace

void KeepFrameVisible(QWidget& control) {
    const TEdge edge = EdgeOf(control);
    if (!edge.Own) return;
    // Four filled runs of one pixel: a stroked rectangle goes through the path stroker,
    // some 34,000 instructions a paint.
    QPainter painter(&control);
    const QRect box = control.rect();
    painter.fillRect(box.left(), box.top(), box.width(), 1, edge.Colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, edge.Colour);
    painter.fillRect(box.left(), box.top() + 1, 1, box.height() - 2, edge.Colour);
    painter.fillRect(box.right(), box.top() + 1, 1, box.height() - 2, edge.Colour);
}

namespace {

struct TRing {
    QColor Outer, Inner;
    int Width;
};

// One colour for every pixel of the ring where one reads against all they may show
// unfocused: the edge, the face at rounded corners, and the inside with the shades a
// style draws it in (a button's gradient); else the outer pixel (over the 1-px edge)
// against the edge and the face, the rest against the inside. Worked out once for
// each look and font, not at every paint (the caret blinks twice a second).
TRing RingOf(const QWidget& control, const QColor& inside) {
    const QWidget* form = control.parentWidget() != nullptr ? control.parentWidget() : &control;
    const QColor highlight = control.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor edgeColour = EdgeOf(control).Colour, faceColour = form->palette().color(QPalette::Window);
    using TKey = std::tuple<QRgb, QRgb, QRgb, QRgb, QString, int>;
    static std::map<TKey, TRing> known;
    const TKey key = {highlight.rgb(), edgeColour.rgb(), faceColour.rgb(), inside.rgb(), control.font().family(),
                      control.font().pixelSize()};
    if (const auto found = known.find(key); found != known.end()) return found->second;

    const TColour preferred = ModelColour(highlight), edge = ModelColour(edgeColour), face = ModelColour(faceColour);
    const TColour lighter = ModelColour(inside.lighter(125)), darker = ModelColour(inside.darker(125));
    const int width = FocusRingWidth(WindowsLineOf(control.font()).Height);
    const TColour all = FocusRingColour(preferred, {edge, face, lighter, darker});
    bool reachesAll = true;
    for (const TColour other : {edge, face, lighter, darker}) reachesAll = reachesAll && ContrastRatio(all, other) >= MinimumFocusContrast;
    const TRing ring = reachesAll ? TRing{QtColour(all), QtColour(all), width}
                                  : TRing{QtColour(FocusRingColour(preferred, {edge, face})),
                                          QtColour(FocusRingColour(preferred, {lighter, darker})), width};
    return known[key] = ring;
}

// A band `count` px wide, `from` px in from the area's edge, filled: whole device
// pixels at any scale, as a 1-px pen's lines are not (at scale 2 they missed the
// outermost row).
void DrawRings(QPainter& painter, const QRect& area, int from, int count, const QColor& colour) {
    if (count <= 0) return;
    const QRect outer = area.adjusted(from, from, -from, -from);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), count), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - count + 1, outer.width(), count), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), count, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - count + 1, outer.top(), count, outer.height()), colour);
}

}  // namespace

void DrawFocusRing(QWidget& control, const QColor& inside) {
    if (!control.hasFocus()) return;
    const TRing ring = RingOf(control, inside);
    QPainter painter(&control);
    DrawRings(painter, control.rect(), 0, 1, ring.Outer);
    DrawRings(painter, control.rect(), 1, ring.Width - 1, ring.Inner);
}

void DrawFocusRingInside(QWidget& area, bool focused, const QColor& inside) {
    if (!focused) return;
    const QWidget& control = area.parentWidget() != nullptr ? *area.parentWidget() : area;
    const TRing ring = RingOf(control, inside);
    QPainter painter(&area);
    DrawRings(painter, area.rect(), 0, ring.Width - 1, ring.Inner);
}
