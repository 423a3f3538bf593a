#!/bin/bash
# A whole session with the real program, as a user has it: in a virtual X
# display with openbox, a refused price, then four goods and the total typed
# with the keyboard, a screenshot, and Alt+F4. The program must show the error
# box under its own title, draw the total, and end with exit code 0.
#
# Usage: full_run.sh PROGRAM SCREENSHOT.png
set -euo pipefail

if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 PROGRAM SCREENSHOT.png" >&2; exit 2; }
    exec timeout 80 xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath -m "$2")"
fi
program=$2
screenshot=$3
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
work=$(mktemp -d)
wm=
app=
trap 'kill $wm $app 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Retries a command every 50 ms for up to 10 s.
wait_until() {
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# An ended child stays a zombie until it is waited for.
has_ended() { [ ! -e "/proc/$1" ] || [ "$(cut -d ' ' -f 3 "/proc/$1/stat")" = Z ]; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
no_window_named() { ! xdotool search --onlyvisible --name "$1"; }
find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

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

"$program" &
app=$!
window=$(find_window '^К-07$') || fail "the main window did not appear"
wait_until is_active "$window" || fail "the main window did not become active"

# A price that is no number: the error box carries the application title.
xdotool type --delay 20 'abc'
xdotool key Tab
xdotool type --delay 20 '1'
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
    xdotool type --delay 20 "$price"
    xdotool key Tab
    xdotool type --delay 20 "$quantity"
    xdotool key Tab Return
done
# After the fourth good the total button has the focus.
xdotool key Return
wait_until total_is_drawn || fail "the total caption was not drawn"
import -frame -window "$window" "$screenshot"

xdotool key alt+F4
wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS: full run, screenshot in $screenshot"
