// The window's push button on Windows: the system's Button, which assistive
// technology reads as a push button named by its caption. Wine's accessibility
// library has no button object and says "client"; there the button answers with
// the standard object given the push-button role.
#pragma once

#include <string>
#include <windows.h>

#include "ui/model/geometry.h"

// A push button whose click notice (WM_COMMAND, BN_CLICKED) carries the identifier.
HWND CreateButton(HWND parent, const TBox& box, const std::wstring& caption, int identifier);
