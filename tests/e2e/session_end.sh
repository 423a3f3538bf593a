#!/bin/bash
# The real program ends with exit code 0 when the session ends it (SIGTERM,
# SIGHUP) or the user interrupts it (SIGINT), and takes no command-line
# arguments: not even Qt's own, so "-platform" naming no platform changes nothing.
#
# Usage: session_end.sh PROGRAM
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=offscreen LC_ALL=uk_UA.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for signal in TERM HUP INT; do
    "$program" -platform no-such-platform -reverse &
    app=$!
    # Time to reach the event loop; a program that took the arguments would have ended by then.
    sleep 1
    kill -0 "$app" 2>/dev/null || fail "the program ended before SIG$signal (did it take the arguments?)"
    kill "-$signal" "$app"
    status=0
    timeout 10 tail --pid="$app" -f /dev/null || fail "the program did not end after SIG$signal"
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "exit code $status after SIG$signal"
done
echo "PASS: SIGTERM, SIGHUP and SIGINT end the program with exit code 0; arguments are not taken"
