#!/bin/bash
# Instructions per character of the error box for a refused price of 10^3 ... 10^6
# characters: each refusal's count less a one-character refusal's, over its length,
# and the count of the characters added since the last length, over their number
# (callgrind: repeatable, unlike a timing). Linear in the text, the last is flat.
#   bench/error_box_instructions.sh [build folder]
set -euo pipefail
build="${1:-build}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
    QT_QPA_PLATFORM=offscreen LC_ALL=uk_UA.UTF-8 valgrind --tool=callgrind --instr-atstart=no \
        --callgrind-out-file="$work/$1.out" "$build/bench/error_box" "$1" >/dev/null 2>&1 ||
        { echo "FAIL: the refusal of $1 characters did not end as refused" >&2; exit 1; }
    callgrind_annotate "$work/$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
}
peer=$(count 1)
echo "a one-character refusal: $peer instructions"
printf '%10s %15s %22s %28s\n' characters instructions "per character (less 1)" "per character added since the last"
previous_length=1 previous_total=$peer
for length in 1000 10000 100000 1000000; do
    total=$(count "$length")
    awk -v n="$length" -v t="$total" -v p="$peer" -v m="$previous_length" -v q="$previous_total" \
        'BEGIN { printf "%10d %15.0f %22.1f %28.1f\n", n, t, (t - p) / n, (t - q) / (n - m) }'
    previous_length=$length previous_total=$total
done
