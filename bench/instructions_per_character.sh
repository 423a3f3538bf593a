#!/bin/bash
# Instructions per character of a bench program's counted step for 10^3 ... 10^6
# characters (error_box: a refused price; log_paste: a paste into the log pane):
# each count less a one-character step's, over its length, and the count of the
# characters added since the last length, over their number (callgrind: repeatable,
# unlike a timing). Linear in the text, the last column is flat.
#   bench/instructions_per_character.sh PROGRAM [build folder]
set -euo pipefail
program=$1
build="${2:-build}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
    QT_QPA_PLATFORM=offscreen LC_ALL=uk_UA.UTF-8 valgrind --tool=callgrind --instr-atstart=no \
        --callgrind-out-file="$work/$1.out" "$build/bench/$program" "$1" >/dev/null 2>&1 ||
        { echo "FAIL: $program $1 did not end as it should" >&2; exit 1; }
    callgrind_annotate "$work/$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
}
peer=$(count 1)
echo "$program, one character: $peer instructions"
printf '%10s %15s %22s %28s\n' characters instructions "per character (less 1)" "per character added since the last"
previous_length=1 previous_total=$peer
for length in ${LENGTHS:-1000 10000 100000 1000000}; do
    total=$(count "$length")
    awk -v n="$length" -v t="$total" -v p="$peer" -v m="$previous_length" -v q="$previous_total" \
        'BEGIN { printf "%10d %15.0f %22.1f %28.1f\n", n, t, (t - p) / n, (t - q) / (n - m) }'
    previous_length=$length previous_total=$total
done
