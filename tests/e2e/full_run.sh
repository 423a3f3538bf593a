#!/bin/bash
# A whole session with the real program, as a user has it: in a virtual X
# display with openbox, a refused price, then four goods and the total typed
# with the keyboard, a screenshot, and Alt+F4. The program must show the error
# box under its own title, draw the total, and end with exit code 0.
#
# Usage: full_run.sh PROGRAM SCREENSHOT.png DENSITY_TRUTH_ROWS
set -euo pipefail

if [ "${1:-}" != --in-display ]; then
    [ $# -eq 3 ] || { echo "usage: $0 PROGRAM SCREENSHOT.png DENSITY_TRUTH_ROWS" >&2; exit 2; }
    exec timeout 170 bash "$(dirname "$0")/with_display.sh" 640x480x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath -m "$2")" "$(realpath "$3")"
fi
program=$2
screenshot=$3
truth_rows=$4
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

read_density_truth "$truth_rows"
start_window_manager
start_program "$program"
run_session "$screenshot"
echo "PASS: full run, screenshot in $screenshot"
