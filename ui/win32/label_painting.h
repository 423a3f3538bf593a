// How a label draws itself, whole, on the button face: its caption from the top of
// its box in its colour made readable on that face (the window-text colour where it
// has none, the system's colours in high contrast), engraved while disabled.
//
//   a disabled "Ціна:" on the classic face (240) -> the shadow grey made readable,
//   rgb(131, 131, 131) at 3.3:1, over its copy in COLOR_BTNHIGHLIGHT 1 px lower right
#pragma once

#include <optional>
#include <windows.h>

#include "ui/model/form_design.h"

struct TLabelLook {
    UINT Alignment;  // DT_LEFT or DT_CENTER
    bool WordWrap;
    std::optional<TColour> Colour;
};

// Answers the label's WM_PAINT.
void PaintLabel(HWND label, const TLabelLook& look);
