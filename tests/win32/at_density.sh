#!/bin/bash
# Runs the window's density test under Wine with the prefix's screen density set
# to DPI (LogPixels), in a display of its own; the density goes back to 96 after.
#
# Usage: at_density.sh DPI PROGRAM.EXE (WINEPREFIX set)
set -euo pipefail
dpi=$1
program=$(realpath "$2")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
set_density() {
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$wineserver" -w
}
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
trap 'set_density 96' EXIT
set_density "$dpi"
SALES_EXPECTED_DPI=$dpi bash "$(dirname "$0")/in_display.sh" "$program" --gtest_filter='Form1Win32Density.*'
