#!/bin/bash
# Instructions for one complete enter action on the real window, by callgrind
# (repeatable, unlike a timing).  bench/enter_action_instructions.sh [build folder]
set -euo pipefail
build="${1:-build}"
out=$(mktemp)
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$build/bench/enter_action" 2>/dev/null
annotated=$(callgrind_annotate --inclusive=yes "$out" 2>/dev/null)
rm -f "$out"
echo "one enter action: $(awk '/PROGRAM TOTALS/ {print $1}' <<<"$annotated") instructions, of which"
# Calls from the ledger: "count (share) => callee (n x)".
part() { grep -E "=> .*$1" <<<"$annotated" | awk '{gsub(",", "", $1); sum += $1} END {printf "%9d  %s\n", sum, label}' label="$2"; }
part "ParseNumberText\\(std" "the two parses"
part "FormatNumberText\\[abi:cxx11\\]\\(long double, NumberTextStyle, int, int, TRegionalSettings const&\\)" "the two formats"
part "controls.cpp:TMemo::AppendLines" "the three appends"
