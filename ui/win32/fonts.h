// The window's fonts on Windows and the text measures the layout needs.
//   CellHeight(the window font at 96 dpi, Tahoma 11 px) -> 13, M of the density rule
#pragma once

#include <string>
#include <windows.h>

#include "ui/model/form_design.h"

HFONT CreateDesignedFont(const TFontDesign& design, int characterHeight);

// The height of the text "0" in the font (M of the density rule).
int CellHeight(HFONT font);

// The size of the text in the font, tabs expanded.
SIZE TextExtent(HFONT font, const std::wstring& text);
