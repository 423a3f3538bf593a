// The layout fitted to the screen's density. The window font's character height
// follows the density; the layout then follows the height M of the text "0" in
// that font, as Windows measures it: every edge and the client size are multiplied
// by M / 13, each product rounded to the nearest integer, halves away from zero;
// widths and heights are the differences of the rounded edges. The fields keep
// their designed margin around the font's cell: 21 - 13 + M. Label2's own font is
// stored as a character height of 13 px, which is 13 x 72 / density points at the
// density; that times M / 13, rounded to whole points, is its size. Both windows take M from the face's Windows
// metrics (WindowsCellHeight), the Win32 window from the system, which does the same.
//
//   WindowFontHeight(96) -> 11    WindowFontHeight(120) -> 14 (13.75)    WindowFontHeight(144) -> 17 (16.5)
//   WindowsCellHeight(TahomaMetrics, 17) -> 21 (17.008 rounds to 17, 3.511 to 4)
//   FitToDensity(96, 13): the design as it is; Label2 10 pt = 13 px
//   FitToDensity(144, 21): Button1 {192, 160, 236, 40}, client 649 x 402, Label2 11 pt (10.5) = 22 px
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

// A face's vertical metrics as Windows reads them: the em of its 'head' table and the
// usWinAscent and usWinDescent of its 'OS/2' table, in font units.
struct TFaceMetrics {
    int UnitsPerEm;
    int WinAscent;
    int WinDescent;
};
inline constexpr TFaceMetrics TahomaMetrics = {2048, 2049, 423};

// M: the cell of a font of the character height (its em, in pixels) as Windows
// measures it, the ascent plus the descent, each scaled and rounded to the nearest pixel.
int WindowsCellHeight(const TFaceMetrics& face, int characterHeight);
// Its ascent: where Windows puts the baseline in a line of text, from the line's top.
int WindowsAscent(const TFaceMetrics& face, int characterHeight);

// The density to fit the window to, from the screen's logical density and the ratio
// by which the toolkit itself scales the window. Where it scales (a ratio above 1),
// a logical density below the design's only undoes that scale (Qt divides it by
// QT_SCREEN_SCALE_FACTORS' factor), so the design's stands: the window is the 96
// dpi one scaled, never smaller than unscaled.
//   LayoutDensity(144, 1.0) -> 144    LayoutDensity(72, 1.0) -> 72 (a screen of 75 %)
//   LayoutDensity(64, 1.5) -> 96      LayoutDensity(96, 2.0) -> 96    LayoutDensity(144, 1.5) -> 144
int LayoutDensity(int logicalDensity, double devicePixelRatio);

// Step one: the window font's character height at the density (pixels per inch, vertical).
int WindowFontHeight(int density);

// The whole layout at the density, for the measured height of "0" in the window font.
TFittedLayout FitToDensity(int density, int measuredCellHeight);

// The keyboard focus's ring (WCAG 2.4.13's 2-px outline) by the same rule as every
// edge: 2 px at the design, times M / 13, rounded; never thinner than 2.
//   FocusRingWidth(13) -> 2    FocusRingWidth(17) -> 3 (2.6)    FocusRingWidth(27) -> 4    FocusRingWidth(40) -> 6
int FocusRingWidth(int measuredCellHeight);

// Where the text of an edit control (a field, the log pane) starts, from its outer left
// edge, as Windows puts it: the 2-px sunken edge, 1 px, and the margin of half the
// font's average character width; Tahoma's is 0.45 M, so the margin is 9 M / 40,
// rounded. The right margin is the same.
//   EditTextInset(13) -> 6    EditTextInset(17) -> 7    EditTextInset(21) -> 8
//   EditTextInset(27) -> 9    EditTextInset(40) -> 12
int EditTextInset(int measuredCellHeight);
