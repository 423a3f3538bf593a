#!/bin/bash
# The real program within a limit on its address space (ulimit -v), in a virtual X
# display with openbox: one good entered, then a price of 10^6 digits pasted and
# entered. Within 300 MB the paste ends in the standard error box and the good
# logged before is still in the log pane (copied from it with Ctrl+A, Ctrl+C);
# within a limit too small for the paste, the program ends with its plain line on
# standard error and exit code 1, never by a corrupted heap (134, 139).
#
# Usage: memory_limit.sh PROGRAM
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    exec timeout 170 bash "$(dirname "$0")/with_display.sh" 640x480x24 bash "$0" --in-display "$(realpath "$1")"
fi
program=$2
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_window_manager
digits=$work/digits
server_of_the_digits=
trap 'end_own $wm $app $server_of_the_digits; rm -rf "$work"' EXIT
head -c 1000000 /dev/zero | tr '\0' '1' >"$digits"

# Starts the program within the limit (kB); sets window.
start_within() {
    (ulimit -v "$1" && exec "$program") 2>"$work/stderr" &
    app=$!
    watch_program "$app"
    window=$(find_window '^К-07$') || fail "within $1 kB: the main window did not appear: $(cat "$work/stderr")"
    wait_until is_active "$window" || fail "within $1 kB: the main window did not become active"
}

# One good, then the digits pasted as its price.
enter_a_good_then_paste_the_digits() {
    xdotool type --delay 30 '5'
    xdotool key Tab
    xdotool type --delay 30 '2'
    xdotool key Tab Return
    # xclip serves the clipboard until the program takes it over (Ctrl+C), then ends;
    # the paste waits until xclip holds the clipboard.
    xclip -quiet -selection clipboard -i <"$digits" >/dev/null 2>&1 &
    server_of_the_digits=$!
    wait_until clipboard_holds_the_digits || fail "xclip did not take the clipboard"
    xdotool key ctrl+v Tab
    xdotool type --delay 30 '1'
    xdotool key Tab Return
}

ended_or_box() { has_ended "$app" || error_box; }
clipboard_holds_the_digits() { [ "$(xclip -selection clipboard -o 2>/dev/null | head -c 8)" = 11111111 ]; }
# What Ctrl+C in the box copied: its whole message, the 10^6 digits quoted.
box_copied_the_whole_price() {
    xclip -selection clipboard -o 2>/dev/null >"$work/copied" &&
        grep -q "^'1*' is not a valid floating point value\.\$" "$work/copied" &&
        [ "$(tr -cd 1 <"$work/copied" | wc -c)" -ge 1000000 ]
}

start_within 300000
enter_a_good_then_paste_the_digits
wait_until ended_or_box || fail "within 300000 kB: no error box after the paste"
has_ended "$app" && fail "within 300000 kB: the program ended: $(cat "$work/stderr")"
box=$(error_box)
wait_until is_active "$box" || fail "the error box did not become active"
xdotool key ctrl+c
wait_until box_copied_the_whole_price || fail "the error box is not about the 10^6 digits pasted"
xdotool key Return
wait_until no_error_box || fail "the error box did not close"
wait_until is_active "$window" || fail "the main window did not come back"
# The focus is back on "Ввести!"; two Tabs reach the log pane.
xdotool key Tab Tab ctrl+a ctrl+c
logged() { [ "$(xclip -selection clipboard -o)" = "$(printf 'Товар - гумка\nЦіна - 5,00 грн.\nКількість - 2')" ]; }
wait_until logged || fail "the log pane holds \"$(xclip -selection clipboard -o | head -c 200)\", not the good entered"
xdotool key alt+F4
wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "within 300000 kB: exit code $status"

start_within "${SALES_SMALL_LIMIT:-150000}"
enter_a_good_then_paste_the_digits
wait_until has_ended "$app" ||
    fail "within ${SALES_SMALL_LIMIT:-150000} kB: the program did not end$(error_box >/dev/null && echo ', an error box is open'): $(cat "$work/stderr")"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 1 ] || fail "within ${SALES_SMALL_LIMIT:-150000} kB: exit code $status, not 1: $(cat "$work/stderr")"
grep -qx "sales: забракло пам'яті, програму завершено" "$work/stderr" ||
    fail "within ${SALES_SMALL_LIMIT:-150000} kB: standard error says \"$(cat "$work/stderr")\""
echo "PASS: within 300 MB the paste ends in the error box and the log is kept; within less, the plain line and exit 1"
