# Waiting on a condition, as the end-to-end runs do it; sourced. The ceiling is
# generous, for a machine whose every core is busy: a wait that holds returns as
# soon as its condition does.

# Retries a command every 50 ms until it succeeds, for up to WAIT_CEILING seconds (60).
wait_until() {
    local deadline=$((SECONDS + ${WAIT_CEILING:-60}))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# An ended child stays a zombie until it is waited for.
has_ended() { [ ! -e "/proc/$1" ] || [ "$(cut -d ' ' -f 3 "/proc/$1/stat")" = Z ]; }
window_manager_runs() { xdotool get_num_desktops; }
window_named() { xdotool search --onlyvisible --name "$1"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
