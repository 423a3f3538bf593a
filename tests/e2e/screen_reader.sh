#!/bin/bash
# Runs screen_reader.py as a blind user's desktop has it: a D-Bus session with
# the AT-SPI bus launcher and registry, an X display with openbox.
#
# Usage: screen_reader.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-session ]; then
    exec timeout 880 bash "$here/with_display.sh" 640x480x24 \
        dbus-run-session -- bash "$0" --in-session "$(realpath "$1")"
fi
program=$2
# shellcheck source=waits.sh
source "$here/waits.sh"
wm=
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'end_own $wm $bus' EXIT
start_openbox || exit 1
# The program looks for the accessibility bus once, at start: it must be there by then.
# The wait lasts while the bus's launcher runs.
watch_program "$bus"
wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    { echo "FAIL: no accessibility bus" >&2; exit 1; }
/usr/bin/python3 "$here/screen_reader.py" "$program"
