#!/bin/bash
# The real program ends with exit code 0, within 5 s, when the session ends it
# (SIGTERM, SIGHUP) or the user interrupts it (SIGINT): with its window open, and
# at the very first instant of its start too; and it takes no command-line
# arguments: not even Qt's own, so "-platform" naming no platform changes nothing.
#
# Usage: session_end.sh PROGRAM
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
    exec timeout 150 bash "$(dirname "$0")/with_display.sh" 640x480x24 bash "$0" --in-display "$(realpath "$1")"
fi
program=$2
export LC_ALL=uk_UA.UTF-8
# shellcheck source=waits.sh
source "$(dirname "$0")/waits.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Whether the process catches the signal: its handler is in place. Before that, in the
# dynamic loader, no program can do anything about a signal.
catches() {
    local mask
    mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status")
    (((16#$mask >> ($2 - 1)) & 1))
}

ends_with_zero() {
    local app=$1 what=$2 status=0
    WAIT_CEILING=5 wait_until has_ended "$app" || fail "the program did not end within 5 s after $what"
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "exit code $status after $what"
}

# Started as a terminal starts a program: SIGHUP and SIGINT at their defaults (a
# script's background job has SIGINT ignored, which the program keeps so).
for signal in TERM HUP INT; do
    env --default-signal=HUP,INT "$program" -platform no-such-platform -reverse &
    app=$!
    watch_program "$app"
    # A program that took the arguments would end without showing its window.
    wait_until window_named '^К-07$' || fail "no window before SIG$signal (did it take the arguments?)"
    end_own "-$signal" "$app"
    ends_with_zero "$app" "SIG$signal with the window open"

    # The first instant the program can act: long before its window, or even its event loop.
    env --default-signal=HUP,INT "$program" &
    app=$!
    watch_program "$app"
    WAIT_CEILING=10 wait_until catches "$app" "$(kill -l "$signal")" || fail "SIG$signal is never caught"
    end_own "-$signal" "$app"
    ends_with_zero "$app" "SIG$signal at the start"
done
# Started with SIGHUP and SIGINT ignored (nohup, a background job): they stay ignored,
# and the kernel drops both; SIGTERM still ends it.
ignores() {
    local mask
    mask=$(sed -n 's/^SigIgn:\s*//p' "/proc/$1/status")
    (((16#$mask >> ($2 - 1)) & 1))
}
env --ignore-signal=HUP,INT "$program" &
app=$!
watch_program "$app"
wait_until window_named '^К-07$' || fail "no window when started with SIGHUP and SIGINT ignored"
ignores "$app" "$(kill -l HUP)" && ignores "$app" "$(kill -l INT)" ||
    fail "the program handles SIGHUP or SIGINT that it was started with ignored"
end_own -HUP "$app"
end_own -INT "$app"
# Signals ignored when sent are dropped by the kernel then and there: the mask tells.
{ ! has_ended "$app" && ignores "$app" "$(kill -l HUP)" && ignores "$app" "$(kill -l INT)"; } ||
    fail "SIGHUP or SIGINT reached a program started with them ignored"
end_own -TERM "$app"
ends_with_zero "$app" "SIGTERM with SIGHUP and SIGINT ignored"
echo "PASS: SIGTERM, SIGHUP and SIGINT end the program with exit code 0, at any moment; arguments are not taken; inherited ignored SIGHUP and SIGINT stay ignored"
