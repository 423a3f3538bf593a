// The window's own kinds of control on Windows, which the system lacks: a label
// that draws its caption from the top of its box and engraved while disabled, and
// a picture stretched over its whole box; with the fonts and text measures the
// layout needs.
#pragma once

#include <string>
#include <windows.h>

#include "ui/model/form_design.h"

inline constexpr const wchar_t* LabelClass = L"TLabel";
inline constexpr const wchar_t* ImageClass = L"TImage";

// Registers a window class of the program's own, with the arrow cursor; false when
// the system refused.
bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HBRUSH background);

// Registers the label and picture classes once; false when the system refused.
bool RegisterControlClasses();

// A label with its caption, alignment, wrap and colour (none: the window-text colour).
// Assistive technology reads it as static text named by its caption, or by the
// accessible name while the caption is empty.
HWND CreateLabel(HWND parent, const TBox& box, const std::wstring& caption, TTextAlignment alignment, bool wordWrap,
                 std::optional<TColour> colour, const std::wstring& accessibleName);
void SetLabelCaption(HWND label, const std::wstring& caption);

// A picture showing the built-in JPEG drawing, decoded by the system's imaging codecs;
// a graphic to assistive technology, named by the description (its window text).
HWND CreatePicture(HWND parent, const TBox& box, const std::wstring& description);

HFONT CreateDesignedFont(const TFontDesign& design, int characterHeight);

// The height of the text "0" in the font (M of the density rule).
int CellHeight(HFONT font);

// The size of the text in the font, tabs expanded.
SIZE TextExtent(HFONT font, const std::wstring& text);
