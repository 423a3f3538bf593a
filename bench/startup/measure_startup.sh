#!/bin/bash
# Start-up time to the first painted frame and peak memory of the program against
# the floor window, under Xvfb (xcb) with openbox, median of alternating runs.
#   bench/startup/measure_startup.sh [build folder] [runs]
set -euo pipefail
build="${1:-build}"
runs="${2:-20}"
program="$build/app/sales"
floor="$build/bench/startup/floor_window"
[ -x "$program" ] && [ -x "$floor" ] || { echo "build $program and $floor first" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ -z "${MEASURE_IN_XVFB:-}" ]; then
    exec env MEASURE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null || true' EXIT
sleep 1

work=$(mktemp -d)
# One start: prints milliseconds to the first frame and peak RSS in KiB.
measure() {
    local binary="$1" title="$2"
    local started window
    started=$(date +%s%N)
    LC_ALL=uk_UA.UTF-8 QT_QPA_PLATFORM=xcb /usr/bin/time -v -o "$work/time" "$binary" >/dev/null 2>&1 &
    local timer=$!
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) && [ -n "$window" ]; do
        sleep 0.005
    done
    import -window "$window" "$work/frame.png" 2>/dev/null
    local painted
    painted=$(date +%s%N)
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait "$timer"
    echo "$(( (painted - started) / 1000000 )) $(awk -F': ' '/Maximum resident/ {print $2}' "$work/time")"
}

for ((i = 0; i < runs; i++)); do
    measure "$program" "К-07" >>"$work/program"
    measure "$floor" "Floor" >>"$work/floor"
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
program_ms=$(cut -d' ' -f1 "$work/program" | median)
floor_ms=$(cut -d' ' -f1 "$work/floor" | median)
program_kib=$(cut -d' ' -f2 "$work/program" | median)
floor_kib=$(cut -d' ' -f2 "$work/floor" | median)
echo "median of $runs runs: program ${program_ms} ms, ${program_kib} KiB; floor ${floor_ms} ms, ${floor_kib} KiB"
awk -v a="$program_ms" -v b="$floor_ms" -v c="$program_kib" -v d="$floor_kib" \
    'BEGIN {printf "time to first frame, program / floor: %.2fx\npeak RSS, program / floor: %.2fx\n", a / b, c / d}'
rm -rf "$work"
