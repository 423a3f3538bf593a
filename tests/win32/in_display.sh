#!/bin/bash
# Runs a Windows test program under Wine in a virtual X display of its own. The
# prefix's Wine server is ended first: one left from a run without a display
# would give the program no windows.
#
# Usage: in_display.sh PROGRAM.EXE [ARGUMENT...] (WINEPREFIX set; SALES_SCREEN, as 800x600x24, its screen)
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    program=$(realpath "$1")
    shift
    exec bash "$(dirname "$0")/../e2e/with_display.sh" "${SALES_SCREEN:-800x600x24}" bash "$0" --in-display "$program" "$@"
fi
shift
# The window's texts are Ukrainian; Wine takes its user locale from the Unix one.
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
/usr/lib/wine/wineserver64 -w
exec /usr/lib/wine/wine64 "$@"
