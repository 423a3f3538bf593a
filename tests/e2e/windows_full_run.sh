#!/bin/bash
# A whole session with the Windows program under Wine, as a user has it: a
# virtual X display with openbox, a refused price, then four goods and the
# total typed with the keyboard, and Alt+F4. The program must show the error
# box under its own title, draw the total, and end with exit code 0. (Wine's
# message box offers its text neither to the clipboard nor to a screen reader,
# so here the box is known by its caption; tests/win32 reads its text from
# inside the process.)
#
# Usage: windows_full_run.sh SALES.EXE WINEPREFIX SCREENSHOT.png
set -euo pipefail

if [ "${1:-}" != --in-display ]; then
    [ $# -eq 3 ] || { echo "usage: $0 SALES.EXE WINEPREFIX SCREENSHOT.png" >&2; exit 2; }
    exec timeout 120 bash "$(dirname "$0")/with_display.sh" 800x600x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")" "$(realpath -m "$3")"
fi
program=$2
export WINEPREFIX=$3 WINEDEBUG=-all
screenshot=$4
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

start_window_manager
# A Wine server left from a run without this display would give the program no windows.
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
/usr/lib/wine/wineserver64 -w
start_program env LC_ALL=uk_UA.UTF-8 /usr/lib/wine/wine64 "$program"
SESSION_CLICK_UNFOCUSED=1 run_session "$screenshot"
echo "PASS: full run of sales.exe under Wine, screenshot in $screenshot"
