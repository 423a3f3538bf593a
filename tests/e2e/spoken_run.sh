#!/bin/bash
# Runs spoken_run.py on a blind user's desktop: a D-Bus session with the AT-SPI
# bus, an X display with openbox, speech-dispatcher and the Orca screen reader.
#
# Usage: spoken_run.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-session ]; then
    exec timeout 280 bash "$here/with_display.sh" 1024x768x24 \
        dbus-run-session -- bash "$0" --in-session "$(realpath "$1")"
fi
program=$2
# shellcheck source=waits.sh
source "$here/waits.sh"
# Orca's and speech-dispatcher's settings as a new user's: their defaults.
HOME=$XDG_RUNTIME_DIR/home
export HOME
mkdir -p "$HOME"
wm= speech= reader=
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $reader $speech $wm $bus 2>/dev/null || true' EXIT
start_openbox || exit 1
wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    { echo "FAIL: no accessibility bus" >&2; exit 1; }
# No sound card here: speech-dispatcher's dummy output takes the speech.
mkdir -p "$HOME/.config/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$HOME/.config/speech-dispatcher/speechd.conf"
speech-dispatcher --run-single --timeout 0 >"$XDG_RUNTIME_DIR/speech.log" 2>&1 &
speech=$!
log=$XDG_RUNTIME_DIR/orca.log
# Orca itself, with its debug file written line by line: the test reads it as it goes.
LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8 ORCA_LOG=$log /usr/bin/python3 -c '
import builtins, os, runpy, sys
def opened(name, mode="r", *rest, **options):
    if name == os.environ["ORCA_LOG"]:
        return _open(name, mode, 1, encoding="utf-8")
    return _open(name, mode, *rest, **options)
_open, builtins.open = builtins.open, opened
sys.argv = ["orca", "--debug-file=" + os.environ["ORCA_LOG"]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' >"$XDG_RUNTIME_DIR/orca.out" 2>&1 &
reader=$!
status=0
/usr/bin/python3 "$here/spoken_run.py" "$program" "$log" || status=$?
[ "$status" -eq 0 ] || cp "$log" "${SPOKEN_RUN_KEEP_LOG:-/dev/null}" || true
exit "$status"
