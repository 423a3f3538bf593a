#!/bin/bash
# Starts the real program again and again, on X11 (Xvfb with openbox) and on
# Wayland (weston, headless), and ends it each time in another way at a random
# moment after its window appears: closed by Alt+F4 (X11), SIGTERM, SIGHUP,
# SIGINT, or its display taken away. Every run must end within 5 s, with exit
# code 0, or 1 when the display went away. The program starts as a terminal
# starts it, SIGHUP and SIGINT at their defaults (a script's background job would
# have SIGINT ignored); in the runs "ignored" it starts with both ignored, as
# under nohup, and must keep them ignored through both signals, then end by
# SIGTERM. There is no session manager on either display here, so no run ends by
# a session's end.
#
# Usage: start_stop_soak.sh PROGRAM   (SALES_START_STOP_RUNS runs on each, 100 unless set;
#                                       SALES_TEST_SEED the seed of the moments and ways)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
runs=${SALES_START_STOP_RUNS:-100}
RANDOM=${SALES_TEST_SEED:-20261222}
# shellcheck source=waits.sh
source "$here/waits.sh"
work=$(mktemp -d)
server=
wm=
trap 'status=$?; end_own $wm $server; remove_work $status "$work"' EXIT
export LC_ALL=uk_UA.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Whether the close request reached the program or the program hung after it.
shown_windows() {
    local shown
    [ -n "${DISPLAY:-}" ] || { echo "on Wayland"; return; }
    shown=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l) || shown=0
    echo "with $shown window(s) still shown"
}

# Waits up to 5 s for the run to end; its exit code must be the promised one. A run
# that breaks its promise shows what the program wrote to standard error (LOG), the
# Wayland protocol's own lines left out.
expect_end() {
    local app=$1 expected=$2 what=$3 log=$4 status=0 before=$failures
    if ! WAIT_CEILING=5 wait_until has_ended "$app"; then
        echo "FAIL: $what: still running 5 s after it was ended, $(shown_windows "$app")" >&2
        end_own -KILL "$app"
        failures=$((failures + 1))
    fi
    wait "$app" 2>/dev/null || status=$?
    watch_program ""
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL: $what: exit code $status, not $expected" >&2
        failures=$((failures + 1))
    fi
    if [ "$failures" -ne "$before" ]; then
        echo "--- what the program wrote to standard error, last lines:" >&2
        grep -v '^\[ *[0-9]*\.[0-9]*\]' "$log" | tail -n 40 >&2 || true
    fi
}

# Up to 0.3 s after the window appeared.
random_moment() { sleep "0.$(printf '%03d' $((RANDOM % 300)))"; }

# The program as a terminal starts it, or with SIGHUP and SIGINT ignored.
start_program() {
    if [ "$1" = ignored ]; then
        env --ignore-signal=HUP,INT "${@:2}" &
    else
        env --default-signal=HUP,INT "${@:2}" &
    fi
    app=$!
    watch_program "$app"
}

# Whether the process ignores SIGHUP and SIGINT: bits 1 and 2 of its ignored mask.
ignores_hangup_and_interrupt() {
    local mask
    mask=$(sed -n 's/^SigIgn:\s*//p' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && [ $((0x$mask & 3)) -eq 3 ]
}

# A run started with both ignored: the program keeps them so, and the kernel drops
# both signals, then SIGTERM ends it.
end_ignoring() {
    local what=$1
    if ! ignores_hangup_and_interrupt "$app"; then
        echo "FAIL: $what: the program handles SIGHUP or SIGINT that it was started with ignored" >&2
        failures=$((failures + 1))
    fi
    end_own -HUP "$app"
    end_own -INT "$app"
    if has_ended "$app" || ! ignores_hangup_and_interrupt "$app"; then
        echo "FAIL: $what: SIGHUP or SIGINT reached a program started with them ignored" >&2
        failures=$((failures + 1))
    fi
    end_own "$app"
}

start_x_server() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    wait_until test -s "$work/display" || fail "Xvfb gave no display"
    export DISPLAY=":$(head -n 1 "$work/display")"
    start_openbox || exit 1
}

stop_server() {
    end_own $wm $server
    wait $wm $server 2>/dev/null || true
    wm= server=
}

x11_ways=(close TERM HUP INT display ignored)
start_x_server
for ((run = 1; run <= runs; run++)); do
    way=${x11_ways[RANDOM % ${#x11_ways[@]}]}
    errors=$work/errors-x11-$run.log
    start_program "$way" "$program" 2>"$errors"
    wait_until xdotool search --onlyvisible --pid "$app" --name '^К-07$' || fail "X11 run $run: no window"
    window=$(xdotool search --onlyvisible --pid "$app" --name '^К-07$' | head -n 1)
    # Alt+F4 goes to the window manager, which closes the active window: the moment
    # starts once the window is the active one (on a loaded machine that can take a while).
    wait_until is_active "$window" || fail "X11 run $run: the window did not become active"
    random_moment
    case $way in
    close)
        xdotool key --clearmodifiers alt+F4
        # On two loaded cores openbox now and then drops the press (seen: the window
        # active and focused, the first Alt+F4 without effect, a second one closing
        # it); a program that ignores the close ignores the second as well.
        WAIT_CEILING=2 wait_until has_ended "$app" || xdotool key --clearmodifiers alt+F4
        ;;
    display) stop_server ;;
    ignored) end_ignoring "X11 run $run" ;;
    *) end_own "-$way" "$app" ;;
    esac
    expect_end "$app" "$([ "$way" = display ] && echo 1 || echo 0)" "X11 run $run, ended by $way" "$errors"
    [ -n "$server" ] || start_x_server
done
stop_server
unset DISPLAY

start_compositor() {
    rm -f "$XDG_RUNTIME_DIR/wayland-soak"
    weston --backend=headless-backend.so --socket=wayland-soak --idle-time=0 >"$work/weston.log" 2>&1 &
    server=$!
    wait_until test -S "$XDG_RUNTIME_DIR/wayland-soak" || fail "weston did not start: $(cat "$work/weston.log")"
}

wayland_ways=(TERM HUP INT display ignored)
start_compositor
for ((run = 1; run <= runs; run++)); do
    way=${wayland_ways[RANDOM % ${#wayland_ways[@]}]}
    # A log of this run's own: the shell empties a reused one only once the program's
    # process exists, so the last run's toplevel could be read for this one's.
    protocol=$work/protocol-$run.log
    # The Wayland client libraries keep allocations to the end, which leak checking would report.
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" WAYLAND_DISPLAY=wayland-soak QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client start_program "$way" "$program" 2>"$protocol"
    wait_until grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$protocol" || fail "Wayland run $run: no toplevel"
    random_moment
    case $way in
    display) stop_server ;;
    ignored) end_ignoring "Wayland run $run" ;;
    *) end_own "-$way" "$app" ;;
    esac
    expect_end "$app" "$([ "$way" = display ] && echo 1 || echo 0)" "Wayland run $run, ended by $way" "$protocol"
    [ -n "$server" ] || start_compositor
done
stop_server

[ "$failures" -eq 0 ] || fail "$failures of $((2 * runs)) runs did not end as promised"
echo "PASS: $runs runs on X11 and $runs on Wayland each ended within 5 s with the promised exit code"
