#!/bin/bash
# The start-up show request under Wine: "start /max" shows the window maximised,
# "start /min" minimised to its taskbar entry; each ends by Alt+F4 or SIGTERM.
#
# Usage: windows_start_request.sh SALES.EXE WINEPREFIX
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 SALES.EXE WINEPREFIX" >&2; exit 2; }
    exec timeout 120 bash "$(dirname "$0")/with_display.sh" 800x600x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")"
fi
program=$2
export WINEPREFIX=$3 WINEDEBUG=-all
# shellcheck source=waits.sh
source "$(dirname "$0")/waits.sh"
wineserver=/usr/lib/wine/wineserver64
wm=
trap 'kill $wm 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wait_until window_manager_runs || fail "openbox did not start"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

window_in_state() { grep -q "$2" <<<"$(xprop -id "$1" _NET_WM_STATE)"; }

# The window, once there, reaches the state the request asks for.
expect_state_after_start() {
    /usr/lib/wine/wine64 start "$1" /unix "$program" &
    wait_until xdotool search --name '^К-07$' || fail "no window after start $1"
    local window
    window=$(xdotool search --name '^К-07$' | head -n 1)
    wait_until window_in_state "$window" "$2" || fail "start $1: $(xprop -id "$window" _NET_WM_STATE)"
    xdotool windowclose "$window" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
}

expect_state_after_start /max _NET_WM_STATE_MAXIMIZED_HORZ
expect_state_after_start /min _NET_WM_STATE_HIDDEN
echo "PASS: maximised and minimised starts are honoured"
