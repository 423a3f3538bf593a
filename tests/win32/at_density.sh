#!/bin/bash
# Runs the window's density test under Wine with the screen density set to DPI
# (LogPixels) in a prefix of the run's own (own_prefix.sh), in a display of its own.
#
# With SALES_EXE set, sales.exe is then measured from outside at that density
# (tests/e2e/windows_density.sh).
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
# shellcheck source=own_prefix.sh
source "$(dirname "$0")/own_prefix.sh"
layout=$(mktemp)
ran=$(mktemp)
trap 'own_prefix_end; rm -f "$layout" "$ran"' EXIT
set_density "$dpi"
# A screen that holds the window at 300 %.
SALES_SCREEN=1600x1200x24 SALES_EXPECTED_DPI=$dpi SALES_LAYOUT_FILE=$layout bash "$(dirname "$0")/in_display.sh" "$program" \
    --gtest_filter='Form1Win32Density.*' | tee "$ran"
# A filter that matches no test (the tests renamed) must not pass.
if grep -q 'Running 0 tests' "$ran"; then echo "FAIL: no test matched Form1Win32Density.*" >&2; exit 1; fi
# And sales.exe itself, measured from outside, where the test program is given it.
[ -z "${SALES_EXE:-}" ] || bash "$(dirname "$0")/../e2e/windows_density.sh" "$SALES_EXE" "$layout"
