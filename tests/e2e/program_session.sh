# The start a run of the real program shares with the others; sourced, with the
# script's arguments PROGRAM DENSITY_TRUTH_ROWS and SESSION_TIME_LIMIT (seconds) set.
# The script runs again in a virtual X display of its own (with_display.sh) within that
# limit, with Ukrainian texts; there the density table is read (read_density_truth),
# openbox started, and `program` is the program's path.
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 PROGRAM DENSITY_TRUTH_ROWS" >&2; exit 2; }
    exec timeout "$SESSION_TIME_LIMIT" bash "$(dirname "$0")/with_display.sh" 640x480x24 bash "$0" --in-display \
        "$(realpath "$1")" "$(realpath "$2")"
fi
program=$2
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
read_density_truth "$3"
start_window_manager
# The started program's resident memory now and at its peak (kB).
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app/status"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$app/status"; }
# Whether the program is the sanitizer build, whose allocator holds freed blocks back.
is_sanitizer_build() { [[ "$(ldd "$program")" == *libasan* ]]; }
