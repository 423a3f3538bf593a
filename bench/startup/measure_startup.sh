#!/bin/bash
# Start-up time to the first painted frame and peak memory of the program against a
# bare Qt window of its size with one label (bench/startup/bare_window.cpp), in
# turns, the order turning every round, under Xvfb (xcb) with openbox in a display of
# their own. The first painted frame is the window showing the pixels it shows when
# settled (captured first from a run of its own), not its mapping. Ratios are the
# medians of the rounds' ratios.
#   bench/startup/measure_startup.sh [build folder] [rounds]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")
rounds="${2:-21}"
program="$build/app/sales"
bare="$build/bench/startup/bare_window"
[ -x "$program" ] && [ -x "$bare" ] || { echo "build $program and $bare first" >&2; exit 1; }
if [ -z "${MEASURE_IN_DISPLAY:-}" ]; then
    exec env MEASURE_IN_DISPLAY=1 bash "$here/../../tests/e2e/with_display.sh" 1024x768x24 bash "$0" "$@"
fi
# shellcheck source=../../tests/e2e/waits.sh
source "$here/../../tests/e2e/waits.sh"
wm=
trap 'end_own $wm' EXIT
start_openbox
work=$XDG_RUNTIME_DIR/startup
mkdir -p "$work"
export LC_ALL=uk_UA.UTF-8 QT_QPA_PLATFORM=xcb

# shellcheck source=settled_frame.sh
source "$here/settled_frame.sh"
# shellcheck source=in_turns.sh
source "$here/in_turns.sh"

# One start: microseconds to the settled frame, and peak resident memory in KiB.
measure() {
    local binary=$1 title=$2 started pid window shown
    started=$(date +%s%N)
    /usr/bin/time -v -o "$work/time" "$binary" >/dev/null 2>&1 &
    pid=$!
    watch_program "$pid"
    until window=$(window_named "^$title\$" 2>/dev/null | head -1) && [ -n "$window" ] &&
        frame_is "$window" "$work/$title.png"; do
        has_ended "$pid" && { echo "FAIL: $title ended before its frame" >&2; exit 1; }
    done
    shown=$((($(date +%s%N) - started) / 1000))
    # The program itself, under time: closed as a user closes it, so that time reports.
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
    WAIT_CEILING=30 wait_until has_ended "$pid" || end_own -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    watch_program ""
    echo "$shown $(awk -F': ' '/Maximum resident/ {print $2}' "$work/time")"
}

reference "$program" "К-07"
reference "$bare" "Bare"
in_turns "$rounds" measure "$program" "К-07" "$bare" "Bare" >"$work/rounds"
LC_ALL=C awk '{printf "%.4f %.4f %d %d %d %d\n", $1 / $3, $2 / $4, $1, $3, $2, $4}' "$work/rounds" >"$work/ratios"
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
time_ratio=$(cut -d' ' -f1 "$work/ratios" | median)
memory_ratio=$(cut -d' ' -f2 "$work/ratios" | median)
ours_ms=$(cut -d' ' -f3 "$work/ratios" | median)
peer_ms=$(cut -d' ' -f4 "$work/ratios" | median)
ours_kib=$(cut -d' ' -f5 "$work/ratios" | median)
peer_kib=$(cut -d' ' -f6 "$work/ratios" | median)
echo "median of $rounds rounds: program $((ours_ms / 1000)) ms, ${ours_kib} KiB; bare window $((peer_ms / 1000)) ms, ${peer_kib} KiB"
echo "time to the first painted frame, program / bare window: ${time_ratio}x"
echo "peak resident memory, program / bare window: ${memory_ratio}x"
