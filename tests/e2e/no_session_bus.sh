#!/bin/bash
# Where no session bus runs (no DBUS_SESSION_BUS_ADDRESS, no user bus socket),
# the program starts none: no dbus-launch or dbus-daemon of its run is alive,
# during the run or after it, and none of their sockets or files is left in /tmp.
# Accessibility is forced on, since it is what would reach for the bus.
#
# Usage: no_session_bus.sh PROGRAM
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    exec timeout 170 bash "$(dirname "$0")/with_display.sh" 640x480x24 bash "$0" --in-display "$(realpath "$1")"
fi
program=$2
# shellcheck source=waits.sh
source "$(dirname "$0")/waits.sh"
marker=sales-no-bus-$$-$RANDOM
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Processes that inherited this run's marker, other than the program itself.
run_processes() {
    grep -lsz "^SALES_RUN_MARKER=$marker\$" /proc/[0-9]*/environ | cut -d / -f 3 | grep -vx "${1:-none}" || true
}
dbus_files() { find /tmp -maxdepth 1 -name 'dbus-*' -newer "$runtime" 2>/dev/null || true; }

command -v dbus-launch >/dev/null || fail "dbus-launch is missing, so the test would prove nothing"
env -u DBUS_SESSION_BUS_ADDRESS SALES_RUN_MARKER=$marker XDG_RUNTIME_DIR="$runtime" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=uk_UA.UTF-8 "$program" &
app=$!
wait_until window_named '^К-07$' || fail "the window did not appear"
# Qt's accessibility bridge reaches for the bus as the window appears; what it would
# start would be running by now. (A wait for something that must not happen.)
sleep 0.5
during=$(run_processes "$app")
[ -z "$during" ] || fail "the run started: $(for p in $during; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
after=$(run_processes)
[ -z "$after" ] || fail "processes of the run outlive it: $after"
left=$(dbus_files)
[ -z "$left" ] || fail "left in /tmp: $left"
echo "PASS: no session bus started, nothing left behind"
