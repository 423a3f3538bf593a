// An entry field's or the log pane's frame kept visible on every look. The style
// draws it a shade darker than the window's face (Fusion's outline), which on a
// dark face hardly shows (1.2:1 on GTK's Adwaita dark) and on a black
// high-contrast face is black as well; there the control draws a 1-px frame of its
// own over the style's, in the palette's mid colour made readable on the face (3:1,
// as a control's edge must). On a light face nothing is drawn.
//
//   face {240, 240, 240}: the style's frame {171, 171, 171} shows (2.0:1) -> nothing drawn
//   face {0, 0, 0}:       the style's frame is black too                  -> a frame of its own
#pragma once

#include <QWidget>

// To be called at the end of the control's own paint, on the control itself.
void KeepFrameVisible(QWidget& control);
