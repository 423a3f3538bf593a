// Text colours that stay readable on the window's background, by the contrast
// ratio of relative luminances (sRGB): (L1 + 0.05) / (L2 + 0.05), from 1 to 21.
// A colour that reaches the ratio is kept; one that does not is the same hue
// made lighter (or darker, where that reaches it with a smaller change of
// lightness), by the least change that reaches the ratio; where neither does,
// white or black, whichever contrasts more.
//
//   ContrastRatio({0, 0, 0}, {255, 255, 255}) -> 21
//   ReadableColour(maroon {128, 0, 0}, light face {240, 240, 240}, 4.5) -> maroon (9.6:1)
//   ReadableColour(maroon, Adwaita's dark face {53, 53, 53}, 4.5)        -> a light red, {255, 110, 110}
//   ReadableColour(maroon, black {0, 0, 0}, 4.5)                         -> a brighter red, {235, 0, 0}
//   ReadableColour(maroon, mid grey {119, 119, 119}, 4.5)                -> a darker red, {25, 0, 0}
//   ReadableColour(grey {160, 160, 160}, white, 3.0)                     -> a darker grey, {148, 148, 148}
#pragma once

#include <initializer_list>
#include <optional>

#include "ui/model/form_design.h"

inline constexpr double MinimumTextContrast = 4.5;
inline constexpr double MinimumDisabledTextContrast = 3.0;
// What disabled texts are given: the thin strokes of anti-aliased small text come
// out a little fainter than their colour (2.9:1 seen for 3.0:1 given), so seen
// they still reach MinimumDisabledTextContrast.
inline constexpr double DrawnDisabledTextContrast = 3.3;

double ContrastRatio(TColour first, TColour second);
TColour ReadableColour(TColour preferred, TColour background, double minimumRatio);

// The keyboard focus's outline (WCAG 2.4.13, Focus Appearance): 2 px over the
// control's edge, each pixel at 3:1 or more against what it shows unfocused. One
// colour cannot always be that against both the edge and what lies inside it (a
// mid-grey edge around a dark field), so the outer pixel is measured against the
// edge and the inner one against the inside, each the preferred colour (the
// palette's highlight) made lighter or darker by the least step that reaches all it
// is measured against, else black or white.
//   FocusRingColour(highlight {48, 140, 198}, {edge {118, 118, 118}}) -> a dark blue
//   FocusRingColour(highlight {48, 140, 198}, {dark field {45, 45, 45}}) -> a light blue
inline constexpr double MinimumFocusContrast = 3.0;
TColour FocusRingColour(TColour preferred, std::initializer_list<TColour> unfocused);

// Whether a disabled label's engraving (its caption again in the highlight colour, a
// pixel down and right) is drawn: only where the copy reads less against the face
// than the text itself, so it stays a relief under the text and does not smear it
// into a second, brighter caption, as white would on a black high-contrast face.
//   EngravingShows(white, light face {240, 240, 240}, grey text {118, 118, 118}) -> true  (1.1:1 under 4.0:1)
//   EngravingShows(white, black face, grey text {89, 89, 89})                     -> false (21:1 over 3.0:1)
bool EngravingShows(TColour highlight, TColour face, TColour text);

// The colours a label's caption is drawn from, the system's or the palette's.
struct TCaptionColours {
    TColour Face;       // the background
    TColour Text;       // the text colour
    TColour Shadow;     // what a disabled caption is drawn in, made readable
    TColour GrayText;   // a high-contrast scheme's disabled text
    TColour Highlight;  // the engraving's
};

struct TCaptionInk {
    TColour Ink;
    bool Engraved;  // the caption again in the highlight colour, a pixel down and right, under it
};

// How a label's caption is drawn. With a high-contrast scheme on, in the scheme's
// own colours: its text colour, or its GrayText while disabled, as they are, never
// engraved, the design's colour set aside. Otherwise the design's colour (where it
// has one) made readable at 4.5:1, or the text colour; while disabled the shadow
// made readable at DrawnDisabledTextContrast, engraved where EngravingShows.
//   CaptionInk(light face, maroon, enabled, off)          -> maroon, not engraved
//   CaptionInk(High Contrast Black, maroon, enabled, on)  -> white {255, 255, 255}
//   CaptionInk(High Contrast Black, none, disabled, on)   -> its GrayText, green {63, 242, 63}, not engraved
TCaptionInk CaptionInk(const TCaptionColours& colours, std::optional<TColour> designed, bool enabled,
                       bool highContrast);
