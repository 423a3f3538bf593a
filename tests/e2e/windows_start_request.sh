#!/bin/bash
# The start-up show request under Wine: "start /max" shows the window maximised,
# "start /min" minimised to its taskbar entry; each ends by Alt+F4 or SIGTERM.
#
# Usage: windows_start_request.sh SALES.EXE WINEPREFIX
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 SALES.EXE WINEPREFIX" >&2; exit 2; }
    exec timeout 120 xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")"
fi
program=$2
export WINEPREFIX=$3 WINEDEBUG=-all
wineserver=/usr/lib/wine/wineserver64
wm=
trap 'kill $wm 2>/dev/null; "$wineserver" -k 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.05; done
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

# The window's state as the window manager has it, once the window is there.
state_after_start() {
    /usr/lib/wine/wine64 start "$1" /unix "$program" &
    local window=
    for _ in $(seq 200); do
        window=$(xdotool search --name '^К-07$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || fail "no window after start $1"
    sleep 1
    xprop -id "$window" _NET_WM_STATE
    xdotool windowclose "$window" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
}

state=$(state_after_start /max)
grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" || fail "start /max: $state"
state=$(state_after_start /min)
grep -q _NET_WM_STATE_HIDDEN <<<"$state" || fail "start /min: $state"
echo "PASS: maximised and minimised starts are honoured"
