#!/bin/bash
# Runs screen_reader.py as a blind user's desktop has it: a D-Bus session with
# the AT-SPI bus launcher and registry, an X display with openbox.
#
# Usage: screen_reader.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-session ]; then
    exec timeout 80 xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" \
        dbus-run-session -- bash "$0" --in-session "$(realpath "$1")"
fi
program=$2
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $wm $bus 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.05; done
# The program looks for the accessibility bus once, at start: it must be there by then.
for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
/usr/bin/python3 "$here/screen_reader.py" "$program"
