// A control's edge kept visible on every look: an entry field's or the log pane's
// frame, a button's outline. The style draws it a shade darker than the window's
// face (Fusion's outline), which reads only 2.0:1 on Qt's light face, 1.2:1 on
// GTK's Adwaita dark and not at all on a black high-contrast face. Unless that
// shade reaches 3:1 (as a control's edge must), the control draws a 1-px frame of
// its own over the style's, in the palette's mid colour made readable on the face.
//
//   face {0, 0, 0}:       the style's frame is black too           -> a frame of its own
//   face {240, 240, 240}: the style's frame {171, 171, 171}, 2.0:1 -> a frame of its own, 3:1
#pragma once

#include <QWidget>

// To be called at the end of the control's own paint, on the control itself.
void KeepFrameVisible(QWidget& control);

// The keyboard focus plainly visible on every look (WCAG 2.4.13): while the control
// has the focus, its outer 2 px (FocusRingWidth at other densities) are drawn over,
// the outer pixel at 3:1 against the edge it covers, the rest at 3:1 against
// `inside` (the field's base, the button's face), all from the palette's highlight
// (FocusRingColour). After KeepFrameVisible.
void DrawFocusRing(QWidget& control, const QColor& inside);

// The ring's inner pixels alone, along the edge of `area` (a scroll area's viewport,
// inside a 1-px frame).
void DrawFocusRingInside(QWidget& area, bool focused, const QColor& inside);
