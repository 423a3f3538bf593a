# The first painted frame of a window, as the start-up scripts take it: the pixels the
# window shows when settled, captured from a run of its own first (not its mapping,
# which under valgrind is still black). Sourced after tests/e2e/waits.sh, with $work set.

# Whether the window shows the frame of the file.
frame_is() { import -window "$1" "$work/now.png" 2>/dev/null && compare -metric AE "$work/now.png" "$2" null: 2>/dev/null; }

# Captures the settled frame of BINARY's window TITLE into $work/TITLE.png: two
# captures alike, a moment apart.
reference() {
    local binary=$1 title=$2 pid window
    "$binary" >/dev/null 2>&1 &
    pid=$!
    watch_program "$pid"
    wait_until window_named "^$title\$" || { echo "FAIL: no window $title" >&2; exit 1; }
    window=$(window_named "^$title\$" | head -1)
    import -window "$window" "$work/$title.png"
    until sleep 0.3 && frame_is "$window" "$work/$title.png"; do import -window "$window" "$work/$title.png"; done
    end_own -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    watch_program ""
}
