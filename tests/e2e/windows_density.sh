#!/bin/bash
# sales.exe at the screen density the prefix's LogPixels sets, measured from
# outside as a user sees it: in a display with openbox, the window's client size
# as the window manager has it, and, after four goods and the total, the pitch of
# the total caption's two lines on a screenshot. The expected numbers come from
# the window test of the same density (SALES_LAYOUT_FILE), which holds them to
# the density rule: client width and height, Label2's box, its line height.
#
# Usage: windows_density.sh SALES.EXE LAYOUT_FILE (WINEPREFIX set, LogPixels set)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-display ]; then
    exec timeout 150 bash "$here/with_display.sh" 1600x1200x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")"
fi
program=$2
read -r width height left top box_width box_height pitch <"$3"
export WINEDEBUG=-all LC_ALL=uk_UA.UTF-8
# shellcheck source=waits.sh
source "$here/waits.sh"
work=$(mktemp -d)
wm= app=
trap 'status=$?; end_own $wm $app; remove_work $status "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
start_openbox || exit 1
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
/usr/lib/wine/wineserver64 -w
/usr/lib/wine/wine64 "$program" &
app=$!
watch_program "$app"
wait_until window_named '^К-07$' || fail "the window did not appear"
window=$(window_named '^К-07$' | head -n 1)
wait_until is_active "$window" || fail "the window did not become active"
client_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'; }
# Under load the size has settled only after the window became active (once 1028x717
# for 1237x766 at 288 dpi, on two busy cores): the check waits for it.
wait_until test "$(client_size)" = "${width}x${height}" ||
    fail "the client is $(client_size), not ${width}x${height}"

enter_four_goods_and_total
two_total_lines() {
    import -window "$window" "$work/client.png" &&
        [ "$(/usr/bin/python3 "$here/ink_baselines.py" "$work/client.png" "$left" "$top" "$box_width" "$box_height" |
            wc -w)" -eq 2 ]
}
wait_until two_total_lines || fail "the total caption's two lines were not drawn"
mapfile -t baselines < <(/usr/bin/python3 "$here/ink_baselines.py" "$work/client.png" "$left" "$top" "$box_width" \
    "$box_height")
apart=$((baselines[1] - baselines[0]))
[ "$apart" -eq "$pitch" ] || fail "the total's lines are $apart px apart, not $pitch"
xdotool key alt+F4
wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
app=
echo "PASS: client ${width}x${height}, the total's lines $pitch px apart"
