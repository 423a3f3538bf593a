// The program's own window classes, and the plain child windows its own
// controls are made of.
#pragma once

#include <windows.h>

#include "ui/model/geometry.h"

// Registers a window class of the program's own, with the arrow cursor; false when
// the system refused.
bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HBRUSH background);

// A visible child of the class in the box, with no text.
HWND CreateChildWindow(HWND parent, const wchar_t* windowClass, const TBox& box);
