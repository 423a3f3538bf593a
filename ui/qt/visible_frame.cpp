#include "ui/qt/visible_frame.h"

#include <QPainter>

#include "ui/model/readable_colour.h"
#include "ui/qt/colour_conversion.h"

namespace {

// A control's edge must read at 3:1 against what surrounds it (WCAG 2.1's 1.4.11).
constexpr double ControlEdgeContrast = 3.0;

}  // namespace

void KeepFrameVisible(QWidget& control) {
    const QWidget* form = control.parentWidget() != nullptr ? control.parentWidget() : &control;
    const QColor face = form->palette().color(QPalette::Window);
    if (ContrastRatio(ModelColour(face.darker(140)), ModelColour(face)) >= ControlEdgeContrast) return;
    const QColor edge = QtColour(ReadableColour(ModelColour(control.palette().color(QPalette::Active, QPalette::Mid)),
                                                ModelColour(face), ControlEdgeContrast));
    QPainter painter(&control);
    painter.setPen(edge);
    painter.drawRect(control.rect().adjusted(0, 0, -1, -1));
}
