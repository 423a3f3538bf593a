#!/bin/bash
# The real program in a virtual X display with openbox: a middle click pastes the X
# selection (PRIMARY, held by xclip) where the field's caret is, as Qt's own does,
# and a huge one goes in as one edit. "12" typed in the price field and selected,
# then 10^6 digits middle-clicked: the field holds "12" and the digits (the
# selection is not replaced), its resident peak grows no more than a Ctrl+V paste of
# the same digits grows it in a run of its own (Qt's own record of every character
# would add some 16 MB), Ctrl+Z gives back "12" and Ctrl+Shift+Z the pasted text; a digit
# typed after an undo ends the redo; with Shift held, the click's selection is not replaced.
#
# Usage: middle_click_paste.sh PROGRAM DENSITY_TRUTH_ROWS
set -euo pipefail
SESSION_TIME_LIMIT=300
# shellcheck source=program_session.sh
source "$(dirname "$0")/program_session.sh" "$@"
server_of_the_selection=
trap 'status=$?; end_own $wm $app $server_of_the_selection; remove_work $status "$work"' EXIT
head -c 1000000 /dev/zero | tr '\0' '1' >"$work/digits"

start() {
    "$program" 2>"$work/stderr" &
    app=$!
    watch_program "$app"
    window=$(find_window '^К-07$') || fail "the main window did not appear: $(cat "$work/stderr")"
    wait_until is_active "$window" || fail "the main window did not become active"
}
end() {
    xdotool key alt+F4
    wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
    local status=0
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "exit code $status: $(cat "$work/stderr")"
}

# The price field's middle, right of its text (96 dpi), and what it holds, copied.
price_field() { xdotool mousemove --window "$window" 227 55; }
copy_the_field() { xdotool key ctrl+a ctrl+c; }
field_is() {
    local copied
    copied=$(xclip -selection clipboard -o 2>/dev/null) || return 1
    [ "${#copied}" -eq "$1" ] && [ "${copied:0:4}" = "$2" ]
}
field_said() { xclip -selection clipboard -o 2>/dev/null | head -c 40; }
# "12" typed and selected, then the digits held by xclip in the selection named
# (primary, clipboard), as the program takes them back later.
type_twelve_and_offer_the_digits() {
    price_field
    xdotool click 1
    xdotool type --delay 30 '12'
    xdotool key ctrl+a
    end_own $server_of_the_selection
    xclip -quiet -selection "$1" -i <"$work/digits" >/dev/null 2>&1 &
    server_of_the_selection=$!
    offered() { [ "$(xclip -selection "$1" -o 2>/dev/null | head -c 8)" = 11111111 ]; }
    wait_until offered "$1" || fail "xclip did not take the $1 selection"
    peak_before=$(peak_kb)
}

# The peer: Ctrl+V, which replaces the selection.
start
type_twelve_and_offer_the_digits clipboard
xdotool key ctrl+v
end_own $server_of_the_selection
server_of_the_selection=
copy_the_field
wait_until field_is 1000000 1111 || fail "after Ctrl+V the field holds \"$(field_said)\"…, not the 10^6 digits"
pasted_grown=$(($(peak_kb) - peak_before))
end

start
type_twelve_and_offer_the_digits primary
price_field
xdotool click 2
copy_the_field
wait_until field_is 1000002 1211 ||
    fail "after the middle click the field holds \"$(field_said)\"…, not \"12\" and the 10^6 digits"
grown=$(($(peak_kb) - peak_before))
echo "10^6 digits: the resident peak grew by $grown kB with a middle click, $pasted_grown kB with Ctrl+V"
# The sanitizer's allocator holds freed blocks back (its quarantine): there the peak
# also counts each copy of the field that the waits read, as many as they polled, so
# the peaks are compared in the plain build only.
if is_sanitizer_build; then
    echo "the sanitizer build: the resident peaks not compared"
else
    [ "$grown" -le $((pasted_grown + 6000)) ] ||
        fail "the middle click grew the resident peak by $grown kB, Ctrl+V by $pasted_grown kB: not one edit"
fi

xdotool key ctrl+z
copy_the_field
wait_until field_is 2 12 || fail "Ctrl+Z after the middle click left \"$(field_said)\", not \"12\""
xdotool key ctrl+shift+z
copy_the_field
wait_until field_is 1000002 1211 || fail "Ctrl+Shift+Z did not bring the pasted text back: \"$(field_said)\"…"
xdotool key ctrl+z End
xdotool type --delay 30 '5'
xdotool key ctrl+shift+z
copy_the_field
wait_until field_is 3 125 || fail "a redo after a digit typed replayed the paste: \"$(field_said)\"…"

# With Shift held the press selects from the caret to the click; the paste still goes
# in at the caret, as Qt's own does, and replaces nothing.
xdotool key Home
end_own $server_of_the_selection
xclip -quiet -selection primary -i <"$work/digits" >/dev/null 2>&1 &
server_of_the_selection=$!
wait_until offered primary || fail "xclip did not take the primary selection again"
price_field
xdotool keydown shift click 2 keyup shift
copy_the_field
wait_until field_is 1000003 1251 ||
    fail "a middle click with Shift held left \"$(field_said)\"…, not \"125\" and the 10^6 digits"

end
echo "PASS: a middle click pastes the X selection at the caret as one edit, undone and redone whole"
