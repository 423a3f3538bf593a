// The program's own controls (labels, the picture) as assistive technology reads
// them through Microsoft Active Accessibility: the system's standard object for
// the window, with the name and role the window gives it; all else, place and
// state included, is the standard object's.
//
//   a label's WM_GETOBJECT (OBJID_CLIENT) -> static text, named by its caption
//   the picture's                         -> a graphic, named by its description
#pragma once

#include <string>
#include <windows.h>

// The answer to WM_GETOBJECT for the window's client object.
LRESULT AccessibleClientObject(HWND window, WPARAM flags, const std::wstring& name, long role);
