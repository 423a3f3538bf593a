#!/bin/bash
# Runs spoken_run.py on a blind user's desktop: a D-Bus session with the AT-SPI
# bus, an X display with openbox, speech-dispatcher and the Orca screen reader.
#
# Usage: spoken_run.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# The session runs in a PID namespace with its own /proc: Orca refuses to start
# beside another Orca of the same user, which it finds by pgrep, so the user's own
# Orca (or another checkout's run) must not be seen, nor this one's by them. When the
# run ends, the namespace ends with everything in it. The X server stays outside:
# Xvfb takes a free display by lock files that name their server's PID, which a
# server inside would take for stale and so take another run's display.
if [ "${1:-}" != --in-session ]; then
    unshare --pid --fork --mount-proc true 2>/dev/null ||
        { echo "FAIL: no PID namespace may be made here (run as root), so another Orca could be seen" >&2; exit 1; }
    exec timeout 880 bash "$here/with_display.sh" 1024x768x24 unshare --pid --fork --kill-child --mount-proc \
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
# Orca ends slowly: it is ended, and waited for, before the run ends.
end_all() {
    if [ -n "$reader" ]; then
        end_own "$reader"
        WAIT_CEILING=10 wait_until has_ended "$reader" || end_own -KILL "$reader"
        wait "$reader" 2>/dev/null || true
    fi
    end_own $speech $wm $bus
}
trap end_all EXIT
start_openbox || exit 1
# Each wait lasts while what it waits on runs.
watch_program "$bus"
wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    { echo "FAIL: no accessibility bus" >&2; exit 1; }
# No sound card here: speech-dispatcher's dummy output takes the speech, and plays
# into ALSA's null device (without a device that opens, it loads no output at all).
mkdir -p "$HOME/.config/speech-dispatcher"
printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' 'AudioOutputMethod "alsa"' \
    'AudioALSADevice "null"' >"$HOME/.config/speech-dispatcher/speechd.conf"
speech-dispatcher --run-single --timeout 0 >"$XDG_RUNTIME_DIR/speech.log" 2>&1 &
speech=$!
watch_program "$speech"
# Orca would start a speech server of its own if it came first.
wait_until test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    { echo "FAIL: speech-dispatcher did not start: $(cat "$XDG_RUNTIME_DIR/speech.log")" >&2; exit 1; }
log=$XDG_RUNTIME_DIR/orca.log
# Orca itself, with its debug file written line by line: the test reads it as it goes.
# SIGUSR2 makes it print where each of its threads is, for a run in which it fell silent.
LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8 ORCA_LOG=$log /usr/bin/python3 -c '
import builtins, faulthandler, os, runpy, signal, sys
faulthandler.register(signal.SIGUSR2, all_threads=True)
def opened(name, mode="r", *rest, **options):
    if name == os.environ["ORCA_LOG"]:
        return _open(name, mode, 1, encoding="utf-8")
    return _open(name, mode, *rest, **options)
_open, builtins.open = builtins.open, opened
sys.argv = ["orca", "--debug-file=" + os.environ["ORCA_LOG"]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' >"$XDG_RUNTIME_DIR/orca.out" 2>&1 &
reader=$!
watch_program ""
status=0
/usr/bin/python3 "$here/spoken_run.py" "$program" "$log" "$reader" || status=$?
if [ "$status" -ne 0 ]; then
    echo "Orca's own output, last lines:" >&2
    tail -n 60 "$XDG_RUNTIME_DIR/orca.out" >&2 || true
    cp "$log" "${SPOKEN_RUN_KEEP_LOG:-/dev/null}" || true
fi
exit "$status"
