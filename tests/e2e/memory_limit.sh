#!/bin/bash
# The real program within a limit on its address space (ulimit -v), in a virtual X
# display with openbox: one good entered, then a price of 10^6 digits pasted and
# entered. Within 300 MB the paste ends in the standard error box and the good
# logged before is still in the log pane (copied from it with Ctrl+A, Ctrl+C); nine
# more such pastes, alternating the fields, each entered and answered, grow resident
# memory by no more than 40 MB from the second to the tenth, and three more goods and
# the total then give the log and the total of a run with nothing pasted. A paste
# the limit cannot hold (10^7 digits within 300 MB, 10^6 within 150 MB) is refused
# in the error box ("Out of memory."), the field as it was, and the run goes on to
# the same log and total; where memory truly runs out, under a limit the program
# does not measure ahead (ulimit -d, as a container's), it ends with its plain line
# on standard error and exit code 1, never by a corrupted heap (134, 139).
#
# Usage: memory_limit.sh PROGRAM DENSITY_TRUTH_ROWS
set -euo pipefail
SESSION_TIME_LIMIT=880
# shellcheck source=program_session.sh
source "$(dirname "$0")/program_session.sh" "$@"
# The log's labels, from the tests' one copy of them.
log_label() { sed -n "s/^inline constexpr std::string_view $1Label = \"\(.*\)\";\$/\1/p" "$(dirname "$0")/../support/log_truth.h"; }
good_label=$(log_label Good) price_label=$(log_label Price) quantity_label=$(log_label Quantity)
[ -n "$good_label" ] && [ -n "$price_label" ] && [ -n "$quantity_label" ] || fail "no log labels in log_truth.h"
digits=$work/digits
server_of_the_digits=
trap 'status=$?; end_own $wm $app $server_of_the_digits; remove_work $status "$work"' EXIT
head -c 1000000 /dev/zero | tr '\0' '1' >"$digits"

# Starts the program within the limit (kB; -d KB for the data limit); sets window.
start_within() {
    local kind=-v
    if [ "$1" = -d ]; then kind=-d; shift; fi
    (ulimit "$kind" "$1" && exec "$program") 2>"$work/stderr" &
    app=$!
    watch_program "$app"
    window=$(find_window '^К-07$') || fail "within $1 kB: the main window did not appear: $(cat "$work/stderr")"
    wait_until is_active "$window" || fail "within $1 kB: the main window did not become active"
}

# One good, then the digits (a file: $digits unless given) pasted into the price
# field, or with "log" after the file, at the end of the log pane.
enter_a_good_then_paste() {
    xdotool type --delay 30 '5'
    xdotool key Tab
    xdotool type --delay 30 '2'
    xdotool key Tab Return
    # xclip serves the clipboard until the program takes it over (Ctrl+C), then ends;
    # the paste waits until xclip holds the clipboard.
    end_own $server_of_the_digits
    xclip -quiet -selection clipboard -i <"${1:-$digits}" >/dev/null 2>&1 &
    server_of_the_digits=$!
    wait_until clipboard_holds_the_digits || fail "xclip did not take the clipboard"
    [ "${2:-}" = log ] && click_at 336 100 && xdotool key ctrl+End
    xdotool key ctrl+v
}
# ... and entered as its price.
enter_a_good_then_paste_the_digits() {
    enter_a_good_then_paste "$@"
    xdotool key Tab
    xdotool type --delay 30 '1'
    xdotool key Tab Return
}

ended_or_box() { has_ended "$app" || error_box; }
# A left click at a point of the main window's client area (96 dpi).
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
clipboard_holds_the_digits() { [ "$(xclip -selection clipboard -o 2>/dev/null | head -c 8)" = 11111111 ]; }
# What Ctrl+C in the box copied: its whole message, the 10^6 digits quoted.
box_copied_the_whole_price() {
    xclip -selection clipboard -o 2>/dev/null >"$work/copied" &&
        grep -q "^'1*' is not a valid floating point value\.\$" "$work/copied" &&
        [ "$(tr -cd 1 <"$work/copied" | wc -c)" -ge 1000000 ]
}

start_within 300000
idle_kb=$(resident_kb)
enter_a_good_then_paste_the_digits
wait_until ended_or_box || fail "within 300000 kB: no error box after the paste"
has_ended "$app" && fail "within 300000 kB: the program ended: $(cat "$work/stderr")"
box=$(error_box)
wait_until is_active "$box" || fail "the error box did not become active"
# The peak of the paste entered, with its box up, against the idle window, before the
# box's Ctrl+C puts a copy of its text on the clipboard: 45 bytes a character
# measured (74 while Qt's paint of the field laid its text out again), checked at 48.
peak_bytes_a_character=$((($(peak_kb) - idle_kb) * 1024 / 1000000))
echo "resident peak of the 10^6 paste entered, its box up: $peak_bytes_a_character bytes a character above the idle $idle_kb kB"
[ "$peak_bytes_a_character" -le 48 ] ||
    fail "the 10^6 paste entered peaked at $peak_bytes_a_character bytes a character above the idle window"
xdotool key ctrl+c
wait_until box_copied_the_whole_price || fail "the error box is not about the 10^6 digits pasted"
xdotool key Return
wait_until no_error_box || fail "the error box did not close"
wait_until is_active "$window" || fail "the main window did not come back"
# The focus is back on "Ввести!"; two Tabs reach the log pane.
xdotool key Tab Tab ctrl+a ctrl+c
logged() { [ "$(xclip -selection clipboard -o)" = "$(printf '%sгумка\n%s5,00 грн.\n%s2' "$good_label" "$price_label" "$quantity_label")" ]; }
wait_until logged || fail "the log pane holds \"$(xclip -selection clipboard -o | head -c 200)\", not the good entered"

# Nine more pastes of the digits, alternating the two fields, each entered and answered:
# the fields keep no growing record of them, and the program runs on.
resident_after_round_2=
for round in 2 3 4 5 6 7 8 9 10; do
    field=$([ $((round % 2)) -eq 0 ] && echo 224 82 || echo 227 55)
    end_own $server_of_the_digits
    xclip -quiet -selection clipboard -i <"$digits" >/dev/null 2>&1 &
    server_of_the_digits=$!
    wait_until clipboard_holds_the_digits || fail "round $round: xclip did not take the clipboard"
    click_at $field
    xdotool key ctrl+a ctrl+v
    click_at 192 111
    wait_until ended_or_box || fail "round $round: no error box"
    has_ended "$app" && fail "round $round: the program ended: $(cat "$work/stderr")"
    wait_until is_active "$(error_box)" || fail "round $round: the error box did not become active"
    xdotool key Return
    wait_until no_error_box || fail "round $round: the error box did not close"
    wait_until is_active "$window" || fail "round $round: the main window did not come back"
    [ "$round" -eq 2 ] && resident_after_round_2=$(resident_kb)
done
resident_after_round_10=$(resident_kb)
echo "resident memory after the second paste: $resident_after_round_2 kB, after the tenth: $resident_after_round_10 kB"
[ "$resident_after_round_10" -le $((resident_after_round_2 + 40000)) ] ||
    fail "resident memory grew from $resident_after_round_2 kB after the second paste to $resident_after_round_10 kB after the tenth"

# Three more goods typed over the digits, and the total: the same log and the same
# total as a run of the four goods with nothing pasted.
enter_three_more_goods_and_total() {
    local sale price quantity
    for sale in '3 3' '1,5 4' '2 7'; do
        read -r price quantity <<<"$sale"
        click_at 227 55
        xdotool key ctrl+a
        xdotool type --delay 30 "$price"
        click_at 224 82
        xdotool key ctrl+a
        xdotool type --delay 30 "$quantity"
        click_at 192 111
    done
    click_at 138 142
}
# The log's text (copied with Ctrl+A, Ctrl+C) and the total's box in the window picture.
keep_log_and_total() {
    click_at 336 100
    xdotool key ctrl+a ctrl+c
    wait_until test -n "$(xclip -selection clipboard -o 2>/dev/null | grep -F "${quantity_label}7")" ||
        fail "$1: the log does not hold the fourth good: \"$(xclip -selection clipboard -o | head -c 300)\""
    xclip -selection clipboard -o >"$work/$1.log"
    import -window "$window" "$work/$1.png"
    convert "$work/$1.png" -crop "$(crop_of Label2)" +repage "$work/$1-total.png"
}
enter_three_more_goods_and_total
wait_until total_is_drawn || fail "after the pastes: $(total_not_drawn)"
keep_log_and_total pasted
xdotool key alt+F4
wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "within 300000 kB: exit code $status"

start_within 300000
xdotool type --delay 30 '5'
xdotool key Tab
xdotool type --delay 30 '2'
xdotool key Tab Return
enter_three_more_goods_and_total
wait_until total_is_drawn || fail "the run with nothing pasted: $(total_not_drawn)"
keep_log_and_total plain
cmp -s "$work/plain.log" "$work/pasted.log" ||
    fail "after the pastes the log holds \"$(cat "$work/pasted.log")\", not \"$(cat "$work/plain.log")\""
[ "$(compare -metric AE "$work/plain-total.png" "$work/pasted-total.png" null: 2>&1)" = 0 ] ||
    fail "the total after the pastes is drawn otherwise than with nothing pasted"
xdotool key alt+F4
wait_until has_ended "$app" || fail "the run with nothing pasted did not end after Alt+F4"
wait "$app" || fail "the run with nothing pasted ended with exit code $?"
app=

# Pastes no limit can hold: refused in the box, the field as it was, nothing lost.
box_says_out_of_memory() {
    xclip -selection clipboard -o 2>/dev/null | grep -qx 'Out of memory\.'
}
head -c 10000000 /dev/zero | tr '\0' '1' >"$work/ten-million"
for refused in "300000 $work/ten-million price" "300000 $work/ten-million log" "150000 $digits price"; do
    read -r limit pasted into <<<"$refused"
    start_within "$limit"
    enter_a_good_then_paste "$pasted" "$into"
    wait_until ended_or_box || fail "within $limit kB: no error box after the paste of $(wc -c <"$pasted")"
    has_ended "$app" && fail "within $limit kB: the program ended: $(cat "$work/stderr")"
    box=$(error_box)
    wait_until is_active "$box" || fail "within $limit kB: the error box did not become active"
    xdotool key ctrl+c
    wait_until box_says_out_of_memory ||
        fail "within $limit kB: the box does not say 'Out of memory.': $(xclip -selection clipboard -o | head -c 300)"
    xdotool key Return
    wait_until no_error_box || fail "within $limit kB: the error box did not close"
    wait_until is_active "$window" || fail "within $limit kB: the main window did not come back"
    enter_three_more_goods_and_total
    wait_until total_is_drawn || fail "within $limit kB, after the refused paste: $(total_not_drawn)"
    keep_log_and_total refused
    cmp -s "$work/plain.log" "$work/refused.log" ||
        fail "within $limit kB, after the refused paste the log holds \"$(cat "$work/refused.log")\""
    [ "$(compare -metric AE "$work/plain-total.png" "$work/refused-total.png" null: 2>&1)" = 0 ] ||
        fail "within $limit kB, the total after the refused paste is drawn otherwise than with nothing pasted"
    echo "within $limit kB: a paste of $(wc -c <"$pasted") digits into the $into refused with 'Out of memory.', the run's log and total kept"
    xdotool key alt+F4
    wait_until has_ended "$app" || fail "within $limit kB: the program did not end after Alt+F4"
    wait "$app" || fail "within $limit kB: exit code $? after Alt+F4"
    app=
done

# A limit the program does not measure ahead: the data limit, between the idle
# window's data (35 MB) and what the paste entered takes (77 MB).
small=${SALES_SMALL_LIMIT:-56000}
start_within -d "$small"
enter_a_good_then_paste_the_digits
wait_until ended_or_box || fail "within $small kB of data: the program neither ended nor showed a box"
has_ended "$app" ||
    fail "within $small kB of data: the paste fitted, the program shows an error box instead of ending: $(cat "$work/stderr")"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 1 ] || fail "within $small kB of data: exit code $status, not 1: $(cat "$work/stderr")"
grep -qx "sales: забракло пам'яті, програму завершено" "$work/stderr" ||
    fail "within $small kB of data: standard error says \"$(cat "$work/stderr")\""
echo "PASS: within 300 MB a 10^6 paste ends in the error box and the log is kept; a paste the limit cannot hold is refused in the box; memory truly gone, the plain line and exit 1"
