// The layout fitted to the screen's density. The window font's character height
// follows the density; the layout then follows the height M of the text "0" in
// that font: every edge, the client size and the total font's point size are
// multiplied by M / 13, each product rounded to the nearest integer, halves away
// from zero; widths and heights are the differences of the rounded edges. The
// fields' heights follow the font's cell (M + 8). A window measures M with its
// toolkit and applies what this gives.
//
//   WindowFontHeight(96) -> 11    WindowFontHeight(120) -> 14 (13.75)    WindowFontHeight(144) -> 17 (16.5)
//   FitToDensity(96, 13): the design as it is; Label2 10 pt = 13 px
//   FitToDensity(144, 20): Button1 {183, 152, 225, 39}, client 618 x 383, Label2 15 pt = 30 px
#pragma once

#include <array>

#include "ui/model/form_design.h"

struct TFittedLayout {
    int WindowFontHeight;  // the window font's character height, pixels
    int CellHeight;        // M: the text "0" in it
    int TotalFontPoints;   // Label2's own font
    int TotalFontHeight;   // its character height at the density, pixels
    TExtent Client;
    std::array<TBox, Form1Controls.size()> Boxes;  // in the order of Form1Controls

    const TBox& Box(TControl control) const;
};

// Step one: the window font's character height at the density (pixels per inch, vertical).
int WindowFontHeight(int density);

// The whole layout at the density, for the measured height of "0" in the window font.
TFittedLayout FitToDensity(int density, int measuredCellHeight);
