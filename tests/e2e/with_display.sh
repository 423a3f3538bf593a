#!/bin/bash
# Runs a command in a virtual X display of its own, with a runtime folder of its
# own. Xvfb picks a free display number itself and tells it on a descriptor
# (-displayfd), so runs started at the same moment never race for one. The display ends with the
# command, whose exit code this returns.
#
# Usage: with_display.sh WIDTHxHEIGHTxDEPTH COMMAND...
set -euo pipefail
screen=$1
shift
work=$(mktemp -d)
server=
# Xvfb only while it is still this shell's child: a number of one reaped may be another's.
own_server() { [ -n "$server" ] && [ "$(cut -d ' ' -f 4 "/proc/$server/stat" 2>/dev/null)" = "$$" ]; }
trap 'if own_server; then kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; fi; rm -rf "$work"' EXIT

# -noreset: by default the server starts over whenever its last client leaves, and a
# program connecting just then (while a wait's xdotool had just looked) is refused.
Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
# The wait lasts while Xvfb runs: the caller's own time limit bounds it.
until [ -s "$work/display" ]; do
    kill -0 "$server" 2>/dev/null || { echo "FAIL: Xvfb ended: $(cat "$work/xvfb.log")" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
"$@" || status=$?
# A failed run says whether its display was still there, and why not.
if [ "$status" -ne 0 ] && [[ "$(cut -d ' ' -f 3 "/proc/$server/stat" 2>/dev/null)" =~ ^(Z|X|)$ ]]; then
    ended=0
    wait "$server" 2>/dev/null || ended=$?
    echo "the X server of $DISPLAY (pid $server) had ended (status $ended; Xvfb ends with 0 on SIGTERM): $(cat "$work/xvfb.log")" >&2
fi
exit "$status"
