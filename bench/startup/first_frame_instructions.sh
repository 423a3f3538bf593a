#!/bin/bash
# Instructions from the start to the first painted frame, by callgrind (repeatable,
# unlike a timing), of the program and of a bare Qt window of its size with one label
# (bench/startup/bare_window.cpp), in turns. The first painted frame is the window
# showing the pixels it shows when settled, as captured from a run without valgrind:
# not its mapping, which under valgrind is still black. Each count is dumped at that
# moment, and the process is then killed, so its ending is not counted.
#   bench/startup/first_frame_instructions.sh [build folder] [rounds]
# With FIRST_FRAME_KEEP=FOLDER the last round's two profiles are kept there, for
# callgrind_annotate.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")
rounds="${2:-3}"
program="$build/app/sales"
bare="$build/bench/startup/bare_window"
[ -x "$program" ] && [ -x "$bare" ] || { echo "build $program and $bare first" >&2; exit 1; }
if [ -z "${FIRST_FRAME_IN_DISPLAY:-}" ]; then
    exec env FIRST_FRAME_IN_DISPLAY=1 bash "$here/../../tests/e2e/with_display.sh" 1024x768x24 bash "$0" "$@"
fi
# shellcheck source=../../tests/e2e/waits.sh
source "$here/../../tests/e2e/waits.sh"
wm=
trap 'end_own $wm' EXIT
start_openbox
work=$XDG_RUNTIME_DIR/first-frame
mkdir -p "$work"
export LC_ALL=uk_UA.UTF-8 QT_QPA_PLATFORM=xcb

# shellcheck source=settled_frame.sh
source "$here/settled_frame.sh"

# Instructions of one start to its reference frame.
count() {
    local binary=$1 title=$2 pid window dump
    rm -f "$work"/callgrind.*
    valgrind --tool=callgrind --vgdb=yes --callgrind-out-file="$work/callgrind.%p" "$binary" >/dev/null 2>&1 &
    pid=$!
    watch_program "$pid"
    WAIT_CEILING=300 wait_until window_named "^$title\$" || { echo "FAIL: no window $title under valgrind" >&2; exit 1; }
    window=$(window_named "^$title\$" | head -1)
    WAIT_CEILING=300 wait_until frame_is "$window" "$work/$title.png" ||
        { echo "FAIL: $title never showed its settled frame under valgrind" >&2; exit 1; }
    callgrind_control --dump "$pid" >/dev/null 2>&1
    dump=$(WAIT_CEILING=60 wait_until ls "$work/callgrind.$pid.1" && echo "$work/callgrind.$pid.1")
    end_own -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    watch_program ""
    if [ -n "${FIRST_FRAME_KEEP:-}" ]; then cp "$dump" "$FIRST_FRAME_KEEP/$title.callgrind"; fi
    awk '/^summary:|^totals:/ {print $2; exit}' "$dump"
}

reference "$program" "К-07"
reference "$bare" "Bare"
for ((round = 1; round <= rounds; round++)); do
    ours=$(count "$program" "К-07")
    peer=$(count "$bare" "Bare")
    LC_ALL=C awk -v a="$ours" -v b="$peer" -v r="$round" \
        'BEGIN {printf "round %d: program %d, bare window %d instructions: %.3fx\n", r, a, b, a / b}'
done
