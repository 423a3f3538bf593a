#!/bin/bash
# The start-up show request under Wine, and the taskbar entry: started normally, the
# window manager lists the application window "sales" as the program's entry and the
# main window "К-07" as its transient, kept off the taskbar; "start /max" shows the main
# window maximised; "start /min" minimises the program to its entry, with the main
# window not shown.
#
# Usage: windows_start_request.sh SALES.EXE WINEPREFIX
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 SALES.EXE WINEPREFIX" >&2; exit 2; }
    exec timeout 120 bash "$(dirname "$0")/with_display.sh" 800x600x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")"
fi
program=$2
# Wine's own errors are kept, one log per start, for the failure's message.
export WINEPREFIX=$3 WINEDEBUG=fixme-all
# Wine writes the window's and the shortcut's Ukrainian names in the Unix locale's
# encoding, and xdotool reads them in its own: both UTF-8, whatever the caller's.
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
# shellcheck source=waits.sh
source "$(dirname "$0")/waits.sh"
wineserver=/usr/lib/wine/wineserver64
wm=
logs=$(mktemp -d)
trap 'status=$?; end_own $wm; "$wineserver" -k 2>/dev/null || true; remove_work $status "$logs"' EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$logs"/*; do
        [ -s "$log" ] && { echo "--- Wine's output, $(basename "$log"):"; cat "$log"; } >&2
    done
    echo "--- this prefix's Wine processes:" >&2
    local pid
    for pid in $(ls /proc | grep -E "^[0-9]+$"); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" &&
            ps -o pid=,stat=,etime=,args= -p "$pid" >&2
    done
    exit 1
}

start_openbox || exit 1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

window_in_state() { grep -q "$2" <<<"$(xprop -id "$1" _NET_WM_STATE)"; }
listed() { grep -qi "$1" <<<"$(xprop -root _NET_CLIENT_LIST)"; }
main_window() { xdotool search --name '^К-07$' | head -n 1; }
# The application window: titled "sales", of size zero.
entry_window() {
    local candidate
    for candidate in $(xdotool search --name '^sales$' 2>/dev/null); do
        [ "$(xdotool getwindowgeometry "$candidate" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -le 1 ] &&
            echo "$candidate" && return 0
    done
    return 1
}

starts=0
start_program() {
    starts=$((starts + 1))
    /usr/lib/wine/wine64 start "$@" /unix "$program" >"$logs/start-$starts${1:+-${1#/}}.log" 2>&1 &
    wait_until main_window || fail "no main window after start $*"
    wait_until entry_window || fail "no application window after start $*"
}

end_program() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
}

start_program
entry=$(entry_window)
main=$(main_window)
wait_until listed "$(printf '0x%x' "$entry")" || fail "the window manager does not list the application window"
window_in_state "$entry" _NET_WM_STATE_SKIP_TASKBAR && fail "the application window is kept off the taskbar"
wait_until window_in_state "$main" _NET_WM_STATE_SKIP_TASKBAR || fail "the main window has a taskbar entry of its own"
grep -qi "$(printf '0x%x' "$entry")" <<<"$(xprop -id "$main" WM_TRANSIENT_FOR)" ||
    fail "the main window is not owned by the application window: $(xprop -id "$main" WM_TRANSIENT_FOR)"
end_program

start_program /max
wait_until window_in_state "$(main_window)" _NET_WM_STATE_MAXIMIZED_HORZ ||
    fail "start /max: $(xprop -id "$(main_window)" _NET_WM_STATE)"
end_program

start_program /min
wait_until window_in_state "$(entry_window)" _NET_WM_STATE_HIDDEN ||
    fail "start /min: the entry is $(xprop -id "$(entry_window)" _NET_WM_STATE)"
xdotool search --onlyvisible --name '^К-07$' >/dev/null && fail "start /min: the main window is shown"
end_program
echo "PASS: the application window is the taskbar entry; maximised and minimised starts are honoured"
