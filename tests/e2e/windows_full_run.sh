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
    exec timeout 120 xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")" "$(realpath -m "$3")"
fi
program=$2
export WINEPREFIX=$3 WINEDEBUG=-all
screenshot=$4
work=$(mktemp -d)
wm=
app=
trap 'kill $wm $app 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wait_until() {
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

has_ended() { [ ! -e "/proc/$1" ] || [ "$(cut -d ' ' -f 3 "/proc/$1/stat")" = Z ]; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
no_window_named() { ! xdotool search --onlyvisible --name "$1"; }
find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# Pixels of the total caption's maroon in Label2's box of the window picture.
maroon_pixels() {
    convert "$1" -crop 257x65+8+168 +repage -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '$1 > 2 * $2 + 40 && $2 == $3 { n++ } END { print n + 0 }'
}
total_is_drawn() {
    import -window "$window" "$work/client.png" && [ "$(maroon_pixels "$work/client.png")" -gt 20 ]
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wait_until xdotool get_num_desktops || fail "openbox did not start"

# A Wine server left from a run without this display would give the program no windows.
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
/usr/lib/wine/wineserver64 -w
LC_ALL=uk_UA.UTF-8 /usr/lib/wine/wine64 "$program" &
app=$!
window=$(find_window '^К-07$') || fail "the main window did not appear"
wait_until is_active "$window" || fail "the main window did not become active"

xdotool type --delay 30 'abc'
xdotool key Tab
xdotool type --delay 30 '1'
xdotool key Tab space
box=$(find_window '^sales$') || fail "no error box titled 'sales'"
wait_until is_active "$box" || fail "the error box did not become active"
xdotool key Return
wait_until no_window_named '^sales$' || fail "the error box did not close"
wait_until is_active "$window" || fail "the main window did not come back"

# The focus is back on "Ввести!"; Shift+Tab twice reaches the price, whose text is selected.
xdotool key shift+Tab shift+Tab
for sale in '12,5 2' '3 10' '7,25 4' '1500 1'; do
    read -r price quantity <<<"$sale"
    xdotool type --delay 30 "$price"
    xdotool key Tab
    xdotool type --delay 30 "$quantity"
    xdotool key Tab Return
done
xdotool key Return
wait_until total_is_drawn || fail "the total caption was not drawn"
import -frame -window "$window" "$screenshot"

xdotool key alt+F4
wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS: full run of sales.exe under Wine, screenshot in $screenshot"
