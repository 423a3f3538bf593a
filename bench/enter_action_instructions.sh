#!/bin/bash
# Instructions for one complete enter action on the real window, by callgrind
# (repeatable, unlike a timing), and those of its parts, each the inclusive count
# of its function.  bench/enter_action_instructions.sh [build folder]
set -euo pipefail
build="${1:-build}"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$build/bench/enter_action" 2>/dev/null
# Every function, however small: "count (share)  file:function [object]".
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null)
echo "one enter action: $(awk '/PROGRAM TOTALS/ {print $1}' <<<"$annotated") instructions, of which"
# The first (largest) line naming the function; a part that is not found says so.
part() {
    local count
    count=$(grep -F -m 1 -- "$1" <<<"$annotated" | awk '{print $1}' || true)
    printf '%9s  %s\n' "${count:-(not found)}" "$2"
}
part "parse_number_text.cpp:ParseNumberText(" "the two parses"
part "format_number_text.cpp:FormatNumberText(double" "the two formats"
part "memo.cpp:TMemo::AppendLines(" "the three lines' append into the log"
