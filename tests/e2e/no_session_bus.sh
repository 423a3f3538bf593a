#!/bin/bash
# Where no session bus runs (no DBUS_SESSION_BUS_ADDRESS, no user bus socket),
# the program starts none: no dbus-launch or dbus-daemon of its run is alive,
# during the run or after it, and none of their sockets or files is left in its
# /tmp. Accessibility is forced on, since it is what would reach for the bus.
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
# The program's /tmp is the machine's seen through an overlay of this run's, in a
# mount namespace of its own: it finds all it needs there (its build, a sanitizer's
# files, the X socket), and what it writes there lands in the run's upper folder,
# so what other programs of the machine put in /tmp meanwhile is never counted.
# The folders are outside /tmp, as an overlay's upper layer must not lie in its lower.
layers=$(mktemp -d -p /var/tmp)
runtime=$(mktemp -d)
trap 'rm -rf "$layers" "$runtime"' EXIT
mkdir "$layers/upper" "$layers/work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Processes that inherited this run's marker, other than the program itself.
run_processes() {
    grep -lsz "^SALES_RUN_MARKER=$marker\$" /proc/[0-9]*/environ | cut -d / -f 3 | grep -vx "${1:-none}" || true
}

command -v dbus-launch >/dev/null || fail "dbus-launch is missing, so the test would prove nothing"
unshare --mount true 2>/dev/null || fail "no mount namespace may be made here (run as root), so /tmp cannot be seen alone"
env -u DBUS_SESSION_BUS_ADDRESS SALES_RUN_MARKER=$marker XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=uk_UA.UTF-8 \
    unshare --mount --propagation private sh -c \
    'mount -t overlay overlay -o "lowerdir=/tmp,upperdir=$1/upper,workdir=$1/work" /tmp && exec "$2"' \
    _ "$layers" "$program" &
app=$!
watch_program "$app"
wait_until window_named '^К-07$' || fail "the window did not appear"
# Qt's accessibility bridge asks for the session bus, and would start one, as the
# window is shown, and waits for the answer: by the time the window appears,
# whatever it started runs.
during=$(run_processes "$app")
[ -z "$during" ] || fail "the run started: $(for p in $during; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
after=$(run_processes)
[ -z "$after" ] || fail "processes of the run outlive it: $after"
# What the run wrote to /tmp, and its home (where dbus-launch keeps a bus's address).
left=$(find "$layers/upper" "$runtime" -mindepth 1 -name '*dbus*' 2>/dev/null || true)
[ -z "$left" ] || fail "left in the run's /tmp or home: $left"
echo "PASS: no session bus started, nothing left behind"
