#!/bin/bash
# Without a reachable window system the program writes one line to standard
# error, naming the display it tried, and ends with exit code 1: no abort, no
# core file, no hint to reinstall. A display lost during the run ends the same way.
#
# Usage: no_display.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
# shellcheck source=waits.sh
source "$(dirname "$0")/waits.sh"
work=$(mktemp -d)
server=
trap 'end_own $server; rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited
# The window's title is Ukrainian: in a locale without UTF-8 its name would not match.
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the given environment; the status and the lines it wrote must be as expected.
expect_one_line() {
    local case=$1 words=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$case: exit code $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$case: not one line on standard error: $(cat "$work/err")"
    grep -qF -- "$words" "$work/err" || fail "$case: the line does not say '$words': $(cat "$work/err")"
    grep -q 'Reinstall' "$work/err" && fail "$case: the reinstall hint is still there"
    compgen -G "$work/core*" >/dev/null && fail "$case: a core file was written"
    echo "$case: $(cat "$work/err")"
}

# A display number no server has: neither its socket nor its lock file exists.
nowhere=7321
while [ -e "/tmp/.X11-unix/X$nowhere" ] || [ -e "/tmp/.X$nowhere-lock" ]; do nowhere=$((nowhere + 1)); done

expect_one_line "no DISPLAY" "немає з'єднання з дисплеєм (DISPLAY не задано"
expect_one_line "DISPLAY pointing nowhere" "DISPLAY=\":$nowhere\"" DISPLAY=":$nowhere"
expect_one_line "no Wayland compositor" 'WAYLAND_DISPLAY="nowhere-7321"' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-7321 XDG_RUNTIME_DIR="$work"

# The X server goes away while the window is open. Xvfb picks its own free number.
Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
wait_until test -s "$work/display" || fail "Xvfb gave no display"
display=:$(head -n 1 "$work/display")
DISPLAY=$display "$program" 2>"$work/err" &
app=$!
watch_program "$app"
DISPLAY=$display wait_until window_named '^К-07$' || fail "the window did not appear on $display"
kill "$server"
status=0
WAIT_CEILING=5 wait_until has_ended "$app" || fail "the program did not end within 5 s when its display went away"
wait "$app" || status=$?
[ "$status" -eq 1 ] || fail "lost display: exit code $status, not 1"
grep -F "з'єднання з дисплеєм втрачено" "$work/err" | grep -qF "DISPLAY=\"$display\"" ||
    fail "lost display: no plain line: $(cat "$work/err")"
echo "PASS: no display, an unreachable one and a lost one each end with one plain line and exit code 1"
