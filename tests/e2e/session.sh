# The steps of a whole session with the real program in a virtual X display,
# shared by the Linux and the Windows runs; sourced. The caller reads the density
# table with `read_density_truth COMMAND...` (density_truth_rows), starts openbox
# with `start_window_manager`, the program with `start_program COMMAND...`, then
# calls `run_session SCREENSHOT.png`. Both are ended, and the scratch folder
# removed, when the caller exits.

# shellcheck source=waits.sh
source "$(dirname "${BASH_SOURCE[0]}")/waits.sh"
work=$(mktemp -d)
wm=
app=
trap 'status=$?; end_own $wm $app; remove_work $status "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

no_window_named() { ! xdotool search --onlyvisible --name "$1"; }
find_window() { wait_until window_named "$1" && window_named "$1" | head -n 1; }
window_width() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
# The error box: titled with the application title and as wide as its text (on Windows
# the application window, whose size is zero, carries that title too).
error_box() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --name '^sales$' 2>/dev/null); do
        [ "$(window_width "$candidate")" -gt 50 ] && echo "$candidate" && return 0
    done
    return 1
}
no_error_box() { ! error_box; }

# The density table's rows, as the command prints them (a Windows program's with CR LF).
read_density_truth() {
    "$@" | tr -d '\r' >"$work/truth"
    [ -n "$(crop_of Label2)" ] && [ -n "$(total_colour)" ] ||
        fail "the density table printed no 96 dpi row with the total's colour: $(head -c 300 "$work/truth")"
}
# A control's box at 96 dpi as ImageMagick crops it: WIDTHxHEIGHT+LEFT+TOP.
crop_of() { awk -v name="$1" '$1 == 96 && $2 == name { print $5 "x" $6 "+" $3 "+" $4 }' "$work/truth"; }

# The total caption's colour, from the table: "R G B".
total_colour() { awk '$1 == 96 && $2 == "total-colour" { print $3, $4, $5 }' "$work/truth"; }
# Pixels of the total caption's colour (its glyphs' solid middles) in Label2's box.
total_colour_pixels() {
    local red green blue
    read -r red green blue <<<"$(total_colour)"
    convert "$1" -crop "$(crop_of Label2)" +repage -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk -v r="$red" -v g="$green" -v b="$blue" '$1 == r && $2 == g && $3 == b { n++ } END { print n + 0 }'
}
total_is_drawn() {
    import -window "$window" "$work/client.png" && [ "$(total_colour_pixels "$work/client.png")" -gt 20 ]
}
# What a failed wait for the total saw: the colour looked for, where, and the box's commonest colours.
total_not_drawn() {
    echo "the total caption was not drawn: no more than 20 pixels of rgb($(total_colour | tr ' ' ',')) in Label2's" \
        "box $(crop_of Label2); its commonest colours: $(convert "$work/client.png" -crop "$(crop_of Label2)" +repage \
        -depth 8 -format %c histogram:info:- | sort -rn | head -n 3 | sed 's/^ *//' | tr '\n' ';')"
}

start_window_manager() { start_openbox || exit 1; }

# Whether the window becomes active. Under Wine on a loaded machine openbox now and
# then leaves a new window of it unfocused, with no active window at all (its
# focus-stealing prevention, timed by Wine's user time; seen 2 runs in 30 on two busy
# cores), where a user would click the window. With SESSION_CLICK_UNFOCUSED set, that
# one state is answered as the user's click would answer it; a window that another
# window keeps from being active still fails.
becomes_active() {
    WAIT_CEILING=15 wait_until is_active "$1" && return 0
    [ -n "${SESSION_CLICK_UNFOCUSED:-}" ] || { wait_until is_active "$1"; return; }
    if ! xdotool getactivewindow >/dev/null 2>&1; then
        echo "openbox left $1 unfocused, with no active window; clicked, as a user would" >&2
        xdotool windowactivate "$1" 2>/dev/null || true
    fi
    wait_until is_active "$1"
}

start_program() {
    "$@" &
    app=$!
    watch_program "$app"
}

# A refused price, the error box under the application title, four goods and the total
# by keyboard, a screenshot, Alt+F4: the program must end with exit code 0.
run_session() {
    local screenshot=$1
    window=$(find_window '^К-07$') || fail "the main window did not appear"
    becomes_active "$window" || fail "the main window did not become active"

    xdotool type --delay 30 'abc'
    xdotool key Tab
    xdotool type --delay 30 '1'
    xdotool key Tab space
    local box
    wait_until error_box || fail "no error box titled 'sales'"
    box=$(error_box)
    becomes_active "$box" || fail "the error box did not become active"
    xdotool key Return
    wait_until no_error_box || fail "the error box did not close"
    becomes_active "$window" || fail "the main window did not come back"

    # The focus is back on "Ввести!"; Shift+Tab twice reaches the price, whose text is selected.
    xdotool key shift+Tab shift+Tab
    # After the fourth good the total button has the focus.
    enter_four_goods_and_total
    explain_wait() { total_not_drawn; }
    wait_until total_is_drawn || fail "$(total_not_drawn)"
    unset -f explain_wait
    import -frame -window "$window" "$screenshot"

    xdotool key alt+F4
    wait_until has_ended "$app" || fail "the program did not end after Alt+F4"
    local status=0
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "exit code $status"
}
