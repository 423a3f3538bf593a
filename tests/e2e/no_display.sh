#!/bin/bash
# Without a reachable window system the program writes one line to standard
# error, naming the display it tried, and ends with exit code 1: no abort, no
# core file, no hint to reinstall. A display lost during the run ends the same way,
# and so does every way a display can fail while the program starts: a server that
# accepts the connection and drops it (X11 and Wayland), a compositor that answers
# with a protocol error, an X server or a compositor that goes away at a random
# moment of the start; one that is slow to answer only makes the start slower.
#
# Usage: no_display.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=waits.sh
source "$here/waits.sh"
work=$(mktemp -d)
server=
failing_server=
app=
trap 'status=$?; end_own $server $failing_server $app; remove_work $status "$work"' EXIT
cd "$work"
ulimit -c unlimited
# The window's title is Ukrainian: in a locale without UTF-8 its name would not match.
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the given environment; the status and the lines it wrote must be as expected.
expect_one_line() {
    local case=$1 words=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$case: exit code $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$case: not one line on standard error: $(cat "$work/err")"
    grep -qF -- "$words" "$work/err" || fail "$case: the line does not say '$words': $(cat "$work/err")"
    grep -q 'Reinstall' "$work/err" && fail "$case: the reinstall hint is still there"
    compgen -G "$work/core*" >/dev/null && fail "$case: a core file was written"
    echo "$case: $(cat "$work/err")"
}

# A display number no server has: neither its socket nor its lock file exists.
nowhere=7321
while [ -e "/tmp/.X11-unix/X$nowhere" ] || [ -e "/tmp/.X$nowhere-lock" ]; do nowhere=$((nowhere + 1)); done

expect_one_line "no DISPLAY" "немає з'єднання з дисплеєм (DISPLAY не задано"
expect_one_line "DISPLAY pointing nowhere" "DISPLAY=\":$nowhere\"" DISPLAY=":$nowhere"
expect_one_line "no Wayland compositor" 'WAYLAND_DISPLAY="nowhere-7321"' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-7321 XDG_RUNTIME_DIR="$work"

# Servers that accept the connection, then fail it: they close it at once, or (a
# Wayland compositor) send a protocol error on wl_display and keep it open. The X11
# one listens on a TCP port of its own choosing on loopback, so no other server of
# the machine is reached; the Wayland ones are sockets in this run's own folder.
mkdir -m 700 "$work/runtime"
# Starts a failing server (failing_display.py's way and place); sets failing_server and
# failing_name (its display).
start_failing_server() {
    rm -f "$work/ready"
    python3 "$here/failing_display.py" "$@" "$work/ready" &
    failing_server=$!
    wait_until test -s "$work/ready" || fail "the failing server ($1) did not start"
    failing_name=$(cat "$work/ready")
}
# The program's end within 20 s: exit code 1 and its one line naming the display.
# libwayland may add its own line about a protocol error, and Qt a warning about
# what it was doing when the connection went (its EGL display, say). Never an abort
# (134), a crash (139) or Qt's own end (255).
expect_plain_end() {
    local case=$1 words=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$@" \
        timeout 20 "$program" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$case: exit code $status, not 1: $(cat "$work/err")"
    grep '^sales: ' "$work/err" >"$work/ours" || true
    [ "$(wc -l <"$work/ours")" -eq 1 ] || fail "$case: not one line of the program's on standard error: $(cat -A "$work/err")"
    grep -qF -- "$words" "$work/ours" || fail "$case: the line does not say '$words': $(cat "$work/err")"
    compgen -G "$work/core*" >/dev/null && fail "$case: a core file was written"
    echo "$case: $(cat "$work/ours")"
}
# weston, headless, on a socket of this run's folder; sets server.
start_weston() {
    XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket="$1" --idle-time=0 >"$work/weston.log" 2>&1 &
    server=$!
    wait_until test -S "$work/runtime/$1" || fail "weston did not start: $(cat "$work/weston.log")"
}
plain_line_words="з'єднання з дисплеєм"
start_failing_server close tcp
expect_plain_end "an X server that drops the connection" "DISPLAY=\"$failing_name\"" DISPLAY="$failing_name"
end_own "$failing_server"
start_failing_server close "$work/runtime/wayland-closing"
expect_plain_end "a compositor that drops the connection" "$plain_line_words" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-closing
end_own "$failing_server"
start_failing_server protocol-error "$work/runtime/wayland-refusing"
expect_plain_end "a compositor that answers with a protocol error" "$plain_line_words" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-refusing
end_own "$failing_server"
start_failing_server nothing-offered "$work/runtime/wayland-empty"
expect_plain_end "a compositor that offers no surfaces" "не вдалося відкрити вікно" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-empty
end_own "$failing_server"
failing_server=

# A compositor that ends the connection with a protocol error while the window is
# open (as compositors do with a client they find at fault): weston, behind a relay
# that passes everything both ways, then a second in sends wl_display.error at a
# message boundary and holds the connection open.
start_weston wayland-behind
start_failing_server relay "$work/runtime/wayland-relayed" "$work/runtime/wayland-behind"
expect_plain_end "a compositor that fails the connection with a protocol error later" "з'єднання з дисплеєм втрачено" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-relayed
end_own "$failing_server" "$server"
wait "$server" 2>/dev/null || true
failing_server=
server=

# A compositor and an X server that go away at a random moment of the start (within
# its first 0.4 s, from its first instruction to its window shown): each start ends
# with exit code 1 and the one line, whichever moment it was.
random_moment() { printf '0.%03d' $((RANDOM % 400)); }
for run in $(seq 1 "${SALES_DISPLAY_LOSS_RUNS:-10}"); do
    start_weston wayland-dying
    (sleep "$(random_moment)" && kill -KILL "$server") &
    SALES_KEEP_ERR=1 expect_plain_end "compositor gone at a random moment, run $run" "$plain_line_words" \
        QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-dying
    wait "$server" 2>/dev/null || true
    rm -f "$work/runtime/wayland-dying" "$work/runtime/wayland-dying.lock"
    # Emptied first: the wait below must not read the last server's number.
    : >"$work/display"
    Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    server=$!
    wait_until test -s "$work/display" || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
    killed_display=$(head -n 1 "$work/display")
    [ -n "$killed_display" ] || fail "Xvfb wrote no display number"
    (sleep "$(random_moment)" && kill -KILL "$server") &
    expect_plain_end "X server gone at a random moment, run $run" "$plain_line_words" DISPLAY=":$killed_display"
    wait "$server" 2>/dev/null || true
    # A killed X server leaves its lock file and socket behind: this run's to remove.
    if [ "$(tr -d ' ' <"/tmp/.X$killed_display-lock" 2>/dev/null)" = "$server" ]; then
        rm -f "/tmp/.X$killed_display-lock" "/tmp/.X11-unix/X$killed_display"
    fi
done
server=

# A compositor that is slow to answer (stopped for a second while the program
# starts): the window still comes, and SIGTERM ends the program with exit code 0.
start_weston wayland-slow
kill -STOP "$server"
# The Wayland client libraries keep allocations until the end, which a leak-checking
# build would report on SIGTERM; leaks are not what this run is about.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=wayland-slow WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
app=$!
watch_program "$app"
sleep 1
kill -CONT "$server"
wait_until grep -q 'set_app_id' "$work/protocol.log" || fail "a slow compositor: no window: $(tail -n 3 "$work/protocol.log")"
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=
watch_program ""
[ "$status" -eq 0 ] || fail "a slow compositor: exit code $status after SIGTERM"
end_own "$server"
wait "$server" 2>/dev/null || true
server=
echo "a slow compositor: the window came, and SIGTERM ended the program with 0"

# The X server goes away while the window is open. Xvfb picks its own free number.
: >"$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
wait_until test -s "$work/display" || fail "Xvfb gave no display"
display=:$(head -n 1 "$work/display")
DISPLAY=$display "$program" 2>"$work/err" &
app=$!
watch_program "$app"
DISPLAY=$display wait_until window_named '^К-07$' || fail "the window did not appear on $display"
kill "$server"
status=0
WAIT_CEILING=5 wait_until has_ended "$app" || fail "the program did not end within 5 s when its display went away"
wait "$app" || status=$?
[ "$status" -eq 1 ] || fail "lost display: exit code $status, not 1"
grep -F "з'єднання з дисплеєм втрачено" "$work/err" | grep -qF "DISPLAY=\"$display\"" ||
    fail "lost display: no plain line: $(cat "$work/err")"
echo "PASS: no display, an unreachable, a failing and a lost one, at any moment of the start, each end with one plain line and exit code 1"
