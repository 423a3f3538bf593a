// The window's label on Windows, which the system lacks: it draws its caption from
// the top of its box, in its colour made readable on the button face, and engraved
// while disabled. Assistive technology reads it as static text named by its
// caption, or by the accessible name while the caption is empty.
#pragma once

#include <optional>
#include <string>
#include <windows.h>

#include "ui/model/form_design.h"

inline constexpr const wchar_t* LabelClass = L"TLabel";

// Registers the label class once; false when the system refused.
bool RegisterLabelClass();

// A label with its caption, alignment, wrap and colour (none: the window-text colour).
HWND CreateLabel(HWND parent, const TBox& box, const std::wstring& caption, TTextAlignment alignment, bool wordWrap,
                 std::optional<TColour> colour, const std::wstring& accessibleName);
void SetLabelCaption(HWND label, const std::wstring& caption);
