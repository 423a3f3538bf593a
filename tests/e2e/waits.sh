# Waiting on a condition, as the end-to-end runs do it; sourced. A wait ends when
# its condition holds or when what it waits on can no longer bring it: the program
# under test has ended. It has no minute of its own: on a machine whose every core
# is busy a start may take many times its usual time, and the run's own time limit
# (each script's outer timeout, well under ctest's) ends a wait that never would.

# The program under test, once a script has started it (watch_program PID): a wait
# for anything else stops at once when it has ended, and says so.
watched_program=
watch_program() { watched_program=$1; }

# A run's scratch folder, removed when it ends; when it failed, kept first (its
# logs, the program's standard error, screenshots) in SALES_FAILED_RUNS, by default
# failed-runs/ in the folder the run was started from (ctest's), so a rare failure
# can be read afterwards.  trap 'status=$?; ...; remove_work $status "$work"' EXIT
failed_runs=${SALES_FAILED_RUNS:-$PWD/failed-runs}
remove_work() {
    local status=$1 folder
    shift
    for folder in "$@"; do
        [ -d "$folder" ] || continue
        if [ "$status" -ne 0 ]; then
            local kept
            kept=$failed_runs/$(basename "$0" .sh)-$(date +%Y%m%d-%H%M%S)-$$
            mkdir -p "$kept" && cp -a "$folder/." "$kept/" 2>/dev/null &&
                echo "the failed run's files are kept in $kept" >&2
        fi
        rm -rf "$folder"
    done
}

# Retries a command every 50 ms until it succeeds, or until the watched program has
# ended (the command tried once more after that). WAIT_CEILING, in seconds, bounds
# a wait that is itself the behaviour under test (an end within 5 s of SIGTERM), and
# one for which nothing is watched (60 unless set; "none" where the condition itself
# says that what it waits on has ended).
# The run's time limit (its outer timeout's SIGTERM) says what was being awaited, and
# what a script's explain_wait, where it has one, says of it, so that a wait that
# never ends fails saying for what; the EXIT trap then runs.
# The trap may run inside the awaited command, whose output goes nowhere: it writes to
# the run's own standard error, kept here.
awaited=
exec {run_stderr}>&2
on_time_limit() {
    echo "FAIL: the run's time limit came while it waited for: ${awaited:-nothing}" >&"$run_stderr"
    if declare -F explain_wait >/dev/null; then explain_wait >&"$run_stderr"; fi
    exit 124
}
trap on_time_limit TERM
wait_until() {
    awaited="$*"
    local ceiling=${WAIT_CEILING:-}
    [ -n "$ceiling" ] || [ -n "$watched_program" ] || ceiling=60
    [ "$ceiling" != none ] || ceiling=
    local deadline=$((SECONDS + ${ceiling:-0}))
    until "$@" >/dev/null 2>&1; do
        if [ -n "$watched_program" ] && has_ended "$watched_program"; then
            "$@" >/dev/null 2>&1 && return 0
            echo "the program under test (pid $watched_program) has ended; no longer waiting for: $*" >&2
            return 1
        fi
        if [ -n "$ceiling" ] && [ "$SECONDS" -ge "$deadline" ]; then return 1; fi
        sleep 0.05
    done
}

# Sends a signal (TERM unless named, as -HUP) to those of the given processes that are
# still this shell's children. A child that ended has been reaped by bash, and its
# number may already be another program's (pid_max is 32768): a plain kill of it, in a
# trap say, once took another run's X server down.
end_own() {
    local signal=-TERM pid
    if [[ ${1:-} == -* ]]; then signal=$1; shift; fi
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        # It may end, and be reaped, between the look and the signal.
        if [ "$(cut -d ' ' -f 4 "/proc/$pid/stat" 2>/dev/null)" = "$BASHPID" ]; then kill "$signal" "$pid" 2>/dev/null || true; fi
    done
    return 0
}

# An ended child stays a zombie until it is waited for (bash may reap it meanwhile,
# and its /proc entry is then gone, even between two looks: one read decides).
has_ended() {
    local state
    state=$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}
window_manager_runs() { xdotool get_num_desktops; }
window_named() { xdotool search --onlyvisible --name "$1"; }
# The window manager's active window and the X input focus both: openbox leaves the
# active window's id in place after that window is gone, and the next program's
# window may get the same id, so the id alone can claim a window not yet focused.
is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Starts openbox on the display and waits until it manages it; one that ended at its
# start (seen on a loaded machine) is started again, three times at most. Sets wm.
start_openbox() {
    local log attempt
    log=$(mktemp)
    for attempt in 1 2 3; do
        openbox --sm-disable >"$log" 2>&1 &
        wm=$!
        WAIT_CEILING=none wait_until openbox_started_or_ended || break
        if window_manager_runs >/dev/null 2>&1; then
            rm -f "$log"
            return 0
        fi
        wait "$wm" 2>/dev/null || true
        echo "openbox ended at its start (attempt $attempt): $(cat "$log")" >&2
    done
    echo "FAIL: openbox did not start: $(cat "$log")" >&2
    rm -f "$log"
    return 1
}
openbox_started_or_ended() { window_manager_runs || has_ended "$wm"; }

# The example run's goods, "PRICE QUANTITY" each; each logs three lines.
example_sales=('12,5 2' '3 10' '7,25 4' '1500 1')
example_log_lines=$((3 * ${#example_sales[@]}))
# Types the four goods of the example run into the active window (price, Tab, quantity,
# Tab, Enter on "Ввести!"), then presses Enter on the total button, which has the focus.
enter_four_goods_and_total() {
    local sale price quantity
    for sale in "${example_sales[@]}"; do
        read -r price quantity <<<"$sale"
        xdotool type --delay 30 "$price"
        xdotool key Tab
        xdotool type --delay 30 "$quantity"
        xdotool key Tab Return
    done
    xdotool key Return
}
