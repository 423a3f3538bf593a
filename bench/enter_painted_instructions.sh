#!/bin/bash
# The click on "Ввести!" to the log painted, in instructions by callgrind (repeatable,
# unlike a timing), for the program's window and for a bare Qt window with the same
# widgets, and their ratio; then the program's largest parts.
#   bench/enter_painted_instructions.sh [build folder]
set -euo pipefail
build="${1:-build}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 valgrind --tool=callgrind --instr-atstart=no \
        --callgrind-out-file="$work/$1.out" "$build/bench/enter_painted" "$1" 2>/dev/null
    callgrind_annotate --inclusive=yes "$work/$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}
program=$(count program)
bare=$(count bare)
echo "the click to the log painted: program $program instructions, bare window $bare"
awk -v p="$program" -v b="$bare" 'BEGIN { printf "program / bare window: %.3fx\n", p / b }'
echo "the program's largest parts (inclusive):"
callgrind_annotate --inclusive=yes --threshold=100 "$work/program.out" 2>/dev/null |
    grep -E 'ui/qt/|ui/model/|ledger/|numtext/' | head -n 12
