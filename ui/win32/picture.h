// The window's picture on Windows: the built-in drawing stretched over the whole
// box, aspect ratio not kept; a graphic to assistive technology, named by its
// description (its window text).
#pragma once

#include <string>
#include <windows.h>

#include "ui/model/geometry.h"

inline constexpr const wchar_t* ImageClass = L"TImage";

// Registers the picture class once; false when the system refused.
bool RegisterPictureClass();

HWND CreatePicture(HWND parent, const TBox& box, const std::wstring& description);
