#include "ui/qt/visible_frame.h"

#include <QPainter>

#include "ui/model/readable_colour.h"
#include "ui/qt/colour_conversion.h"

namespace {

// A control's edge must read at 3:1 against what surrounds it (WCAG 2.1's 1.4.11).
constexpr double ControlEdgeContrast = 3.0;

// The control's edge as it shows unfocused: the style's outline (a shade darker than
// the face), or the frame of its own where that shade is under 3:1.
struct TEdge {
    QColor Colour;
    bool Own;
};

TEdge EdgeOf(const QWidget& control) {
    const QWidget* form = control.parentWidget() != nullptr ? control.parentWidget() : &control;
    const QColor face = form->palette().color(QPalette::Window);
    const QColor outline = face.darker(140);
    if (ContrastRatio(ModelColour(outline), ModelColour(face)) >= ControlEdgeContrast) return {outline, false};
    return {QtColour(ReadableColour(ModelColour(control.palette().color(QPalette::Active, QPalette::Mid)),
                                    ModelColour(face), ControlEdgeContrast)),
            true};
}

}  // namespace

void KeepFrameVisible(QWidget& control) {
    const TEdge edge = EdgeOf(control);
    if (!edge.Own) return;
    QPainter painter(&control);
    painter.setPen(edge.Colour);
    painter.drawRect(control.rect().adjusted(0, 0, -1, -1));
}

namespace {

struct TRing {
    QColor Outer, Inner;
};

// One colour for both pixels where one reads against all they may show unfocused:
// the edge, the face at rounded corners, and the inside with the shades a style
// draws it in (a button's gradient); else each pixel against its own.
TRing RingColours(const QWidget& control, const QColor& inside) {
    const TColour highlight = ModelColour(control.palette().color(QPalette::Active, QPalette::Highlight));
    const QWidget* form = control.parentWidget() != nullptr ? control.parentWidget() : &control;
    const TColour edge = ModelColour(EdgeOf(control).Colour), face = ModelColour(form->palette().color(QPalette::Window));
    const TColour lighter = ModelColour(inside.lighter(125)), darker = ModelColour(inside.darker(125));
    const TColour both = FocusRingColour(highlight, {edge, face, lighter, darker});
    const auto reaches = [&](TColour colour, std::initializer_list<TColour> others) {
        for (const TColour other : others) {
            if (ContrastRatio(colour, other) < MinimumFocusContrast) return false;
        }
        return true;
    };
    if (reaches(both, {edge, face, lighter, darker})) return {QtColour(both), QtColour(both)};
    return {QtColour(FocusRingColour(highlight, {edge, face})), QtColour(FocusRingColour(highlight, {lighter, darker}))};
}

}  // namespace

void DrawFocusRing(QWidget& control, const QColor& inside) {
    if (!control.hasFocus()) return;
    const TRing ring = RingColours(control, inside);
    QPainter painter(&control);
    painter.setPen(ring.Outer);
    painter.drawRect(control.rect().adjusted(0, 0, -1, -1));
    painter.setPen(ring.Inner);
    painter.drawRect(control.rect().adjusted(1, 1, -2, -2));
}

void DrawFocusRingInside(QWidget& area, bool focused, const QColor& inside) {
    if (!focused) return;
    const QWidget& control = area.parentWidget() != nullptr ? *area.parentWidget() : area;
    QPainter painter(&area);
    painter.setPen(RingColours(control, inside).Inner);
    painter.drawRect(area.rect().adjusted(0, 0, -1, -1));
}
