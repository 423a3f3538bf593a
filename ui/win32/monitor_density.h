// The density of the monitor a window is on, for a program that is aware of each
// monitor's density (Windows 10 and later, version 1607): Windows tells the window
// of a new density (WM_DPICHANGED) and asks the frame's size for it
// (WM_GETDPISCALEDSIZE). On older Windows both calls are missing, and the window
// keeps the system's density it was made for.
//
//   WindowDensity(a window on a 150 % monitor) -> 144; on Windows 7 -> nullopt
#pragma once

#include <optional>
#include <windows.h>

#include "ui/model/geometry.h"

std::optional<int> WindowDensity(HWND window);

// The window's outer size for a client of the extent, at the density.
SIZE FrameSizeForClient(TExtent client, DWORD style, int density);
