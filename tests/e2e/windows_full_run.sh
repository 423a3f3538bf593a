#!/bin/bash
# A whole session with the Windows program under Wine, as a user has it: a
# virtual X display with openbox, a refused price, then four goods and the
# total typed with the keyboard, and Alt+F4. The program must show the error
# box under its own title, draw the total, and end with exit code 0. (Wine's
# message box offers its text neither to the clipboard nor to a screen reader,
# so here the box is known by its caption; tests/win32 reads its text from
# inside the process.) No assistive technology reads this run, so the program
# must never have loaded oleacc, which it loads only when a client asks a window
# for its accessible object (Wine's loaddll channel tells).
#
# Usage: windows_full_run.sh SALES.EXE WINEPREFIX SCREENSHOT.png DENSITY_TRUTH_ROWS.EXE
set -euo pipefail

if [ "${1:-}" != --in-display ]; then
    [ $# -eq 4 ] || { echo "usage: $0 SALES.EXE WINEPREFIX SCREENSHOT.png DENSITY_TRUTH_ROWS.EXE" >&2; exit 2; }
    exec timeout 120 bash "$(dirname "$0")/with_display.sh" 800x600x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")" "$(realpath -m "$3")" "$(realpath "$4")"
fi
program=$2
export WINEPREFIX=$3 WINEDEBUG=-all
screenshot=$4
truth_rows=$5
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

start_window_manager
# A Wine server left from a run without this display would give the program no windows.
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
/usr/lib/wine/wineserver64 -w
read_density_truth /usr/lib/wine/wine64 "$truth_rows"
loaded=$work/loaddll.log
start_program env LC_ALL=uk_UA.UTF-8 WINEDEBUG=+loaddll /usr/lib/wine/wine64 "$program" 2>"$loaded"
# The picture, loaded from its bitmap resource when first painted, is drawn in its
# box (Image1's at 96 dpi): the drawing has hundreds of colours, the bare face one.
picture_colours() {
    import -window "$1" "$work/client.png" 2>/dev/null &&
        convert "$work/client.png" -crop "$(crop_of Image1)" +repage -format %k info:
}
picture_drawn() { [ "$(picture_colours "$1")" -gt 100 ]; }
main=$(find_window '^К-07$') || fail "the main window did not appear"
wait_until picture_drawn "$main" || fail "the picture was not drawn: $(picture_colours "$main") colours in its box"
SESSION_CLICK_UNFOCUSED=1 run_session "$screenshot"
grep -q 'Loaded L".*\\sales.exe"' "$loaded" || fail "Wine's loaddll channel listed nothing: $(head -c 2000 "$loaded")"
if grep -qi 'Loaded L".*\\oleacc.dll"' "$loaded"; then
    fail "a run that nothing read loaded oleacc: $(grep -i oleacc "$loaded")"
fi
echo "PASS: full run of sales.exe under Wine, screenshot in $screenshot"
