#!/bin/bash
# The display's connection cut at every point of the program's start: a relay
# between the program and a real server (Xvfb; weston for Wayland) passes the
# server's bytes up to a cut and then closes both ends. The cuts run from inside
# the X11 setup reply (or the first byte of Wayland's) to where the window is shown,
# which a first, uncut start measures; every 48 bytes over the first 8 KiB, where
# the toolkit sets the connection up, every 256 after. Each start must end within
# 10 s with exit code 1 and the program's one line about the display: never a crash,
# an abort, Qt's end (255) or the X library's own words.
#
# A fault inside the toolkit's set-up on a connection that is alive (FAULT, a library
# preloaded into the program) stays a crash: the guard hides no genuine one.
#
# Usage: display_cut.sh PROGRAM FAULT
set -euo pipefail
program=$(realpath "$1")
fault=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=waits.sh
source "$here/waits.sh"
work=$(mktemp -d)
server=
relay=
app=
trap 'status=$?; end_own $app $relay $server; remove_work $status "$work"' EXIT
cd "$work"
ulimit -c unlimited
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
mkdir -m 700 "$work/runtime"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the relay (failing_display.py's cut); sets relay and relayed (the display's name).
start_relay() {
    rm -f "$work/ready"
    echo none >"$work/cut"
    python3 "$here/failing_display.py" cut "$@" "$work/cut" "$work/count" "$work/ready" &
    relay=$!
    wait_until test -s "$work/ready" || fail "the relay ($1) did not start"
    relayed=$(cat "$work/ready")
}

# An uncut start through the relay: the server's bytes up to the window shown (the
# condition is the test's own), then the program is ended.
bytes_to_the_window() {
    local shown=$1
    shift
    echo none >"$work/cut"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$@" "$program" \
        2>"$work/uncut.err" &
    app=$!
    watch_program "$app"
    wait_until "$shown" || fail "no window through the relay: $(cat "$work/uncut.err")"
    # The count settles once the window's first frame has passed.
    local before=-1
    until [ "$(cat "$work/count")" = "$before" ]; do
        before=$(cat "$work/count")
        sleep 0.3
    done
    end_own "$app"
    wait "$app" 2>/dev/null || true
    app=
    watch_program ""
    total=$before
}

# Cuts at each point; every start must end by the program's line and exit code 1.
cut_everywhere() {
    local kind=$1 first=$2
    shift 2
    local cut status ends=0 step
    for ((cut = first; cut <= total; cut += step)); do
        step=$((cut < 8192 ? 48 : 256))
        echo "$cut" >"$work/cut"
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$@" \
            timeout -s KILL 10 "$program" 2>"$work/err" || status=$?
        [ "$status" -eq 1 ] || fail "$kind cut after $cut bytes: exit code $status, not 1: $(cat "$work/err")"
        grep '^sales: ' "$work/err" >"$work/ours" || true
        [ "$(wc -l <"$work/ours")" -eq 1 ] && grep -qF "з'єднання з дисплеєм" "$work/ours" ||
            fail "$kind cut after $cut bytes: not the program's one line: $(cat -A "$work/err")"
        if grep -q 'X connection to' "$work/err"; then fail "$kind cut after $cut bytes: the X library's own words: $(cat "$work/err")"; fi
        compgen -G "$work/core*" >/dev/null && fail "$kind cut after $cut bytes: a core file was written"
        ends=$((ends + 1))
    done
    echo "$kind: $ends cuts from $first to $total bytes, each ended by the program's line and exit code 1"
}

# X11: Xvfb on a display of its own choosing; the relay on a local display it claims.
: >"$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
wait_until test -s "$work/display" || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
display=$(head -n 1 "$work/display")
start_relay x11 "/tmp/.X11-unix/X$display"
x11_window_shown() { DISPLAY=":$display" window_named '^К-07$'; }
bytes_to_the_window x11_window_shown DISPLAY="$relayed"
cut_everywhere X11 -40 DISPLAY="$relayed"
end_own "$relay"
wait "$relay" 2>/dev/null || true
relay=

# A sanitizer's runtime reports the crash itself (and, preloaded after it, must not
# object to the order); otherwise the crash is a SIGSEGV with its core.
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" LD_PRELOAD="$fault" DISPLAY=":$display" \
    XDG_RUNTIME_DIR="$work/runtime" timeout -s KILL 20 "$program" 2>"$work/err" || status=$?
if grep -q '^sales: ' "$work/err"; then fail "a fault on a live connection was taken for a lost display: $(cat "$work/err")"; fi
[ "$status" -eq 139 ] || grep -q 'Sanitizer: SEGV' "$work/err" ||
    fail "a fault on a live connection: exit code $status, not a crash: $(cat "$work/err")"
echo "a fault on a live X11 connection: still a crash (exit code $status)"
rm -f "$work"/core*
end_own "$server"
wait "$relay" "$server" 2>/dev/null || true
relay=
server=

# Wayland: weston, headless, on a socket of this run's folder.
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket=wayland-real --idle-time=0 \
    >"$work/weston.log" 2>&1 &
server=$!
wait_until test -S "$work/runtime/wayland-real" || fail "weston did not start: $(cat "$work/weston.log")"
start_relay wayland "$work/runtime/wayland-cut" "$work/runtime/wayland-real"
wayland_window_shown() { grep -q "wl_surface@[0-9]*\.attach" "$work/uncut.err"; }
bytes_to_the_window wayland_window_shown QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-cut WAYLAND_DEBUG=client
cut_everywhere Wayland 0 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-cut
echo "PASS: the display's connection cut at any byte of the start ends with the program's line and exit code 1"
