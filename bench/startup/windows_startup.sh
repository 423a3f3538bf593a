#!/bin/bash
# sales.exe under Wine from its launch to its window shown and to its first painted
# frame (the pixels it shows when settled, captured from a run of its own first, a
# blinking caret aside), against a bare Win32 window
# of its size with one label (bench/startup/bare_window_win32.cpp) and against the same
# with sales.exe's manifest and one button (the visual style's common controls), in
# turns, the order turning every round, in a display of their own with openbox and one
# Wine server kept running; each ratio is the median of the rounds' ratios. Then the
# DLLs each loads before its window shows, by Wine's loaddll channel. Run
# tools/test-windows first: it builds them and makes the Wine prefix.
#   bench/startup/windows_startup.sh [Windows build folder] [rounds]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build-windows}")
rounds="${2:-21}"
program="$build/sales.exe"
bare="$build/bare_window_win32.exe"
styled="$build/styled_bare_window_win32.exe"
[ -f "$program" ] && [ -f "$bare" ] && [ -f "$styled" ] && [ -f "$build/wine-prefix/system.reg" ] ||
    { echo "run tools/test-windows first: it builds $program and $bare and makes the Wine prefix" >&2; exit 1; }
if [ -z "${WINDOWS_STARTUP_IN_DISPLAY:-}" ]; then
    exec env WINDOWS_STARTUP_IN_DISPLAY=1 bash "$here/../../tests/e2e/with_display.sh" 1024x768x24 bash "$0" "$@"
fi
# shellcheck source=../../tests/e2e/waits.sh
source "$here/../../tests/e2e/waits.sh"
# shellcheck source=in_turns.sh
source "$here/in_turns.sh"
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
wm=
trap 'end_own $wm; "$wineserver" -k 2>/dev/null || true' EXIT
start_openbox
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
"$wineserver" -p
work=$XDG_RUNTIME_DIR/windows-startup
mkdir -p "$work"

# Starts BINARY under Wine, its output into LOG (the shared log unless given); its pid
# in $pid.
launch() {
    "$wine" "$1" >>"${2:-$work/wine.log}" 2>&1 &
    pid=$!
}

# Whether the window shows the frame of the file, but for a few pixels: a caret that
# blinks in a field with the focus is some 20.
frame_is_nearly() {
    local differing
    import -window "$1" "$work/now.png" 2>/dev/null || return 1
    differing=$(compare -metric AE "$work/now.png" "$2" null: 2>&1) || true
    [[ "$differing" =~ ^[0-9]+$ ]] && ((differing <= 64))
}

# The launched program's window TITLE once shown, and showing the frame of FRAME when
# one is given; fails if the program ends first.
window_when() {
    local title=$1 frame=${2:-} window
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) && [ -n "$window" ] &&
        { [ -z "$frame" ] || frame_is_nearly "$window" "$frame"; }; do
        has_ended "$pid" && { echo "FAIL: $title ended before its window showed" >&2; return 1; }
        sleep 0.002
    done
    echo "$window"
}

stop_launched() {
    end_own -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

# Microseconds from the launch of BINARY to its window TITLE shown, or showing the frame
# of FRAME; the process is then ended.
time_to() {
    local binary=$1 title=$2 frame=${3:-} started
    started=$(date +%s%N)
    launch "$binary"
    window_when "$title" "$frame" >/dev/null || exit 1
    echo $((($(date +%s%N) - started) / 1000))
    stop_launched
}
shown_after() { time_to "$1" "$2"; }
painted_after() { time_to "$1" "$2" "$work/$2.png"; }

# The DLLs loaded until the window shows.
dlls_before_shown() {
    : >"$work/loaddll.log"
    WINEDEBUG=+loaddll launch "$1" "$work/loaddll.log"
    window_when "$2" >/dev/null || exit 1
    grep -c "Loaded " "$work/loaddll.log" || true
    grep -o 'Loaded L"[^"]*"' "$work/loaddll.log" | sed 's/.*\\//; s/"$//' | sort | tr '\n' ' ' >"$work/$2.dlls"
    stop_launched
}

# Captures the settled frame of BINARY's window TITLE into $work/TITLE.png: two
# captures nearly alike, a moment apart.
settled_frame() {
    local binary=$1 title=$2 window
    launch "$binary"
    window=$(window_when "$title") || exit 1
    sleep 0.5
    import -window "$window" "$work/$title.png"
    until sleep 0.3 && frame_is_nearly "$window" "$work/$title.png"; do import -window "$window" "$work/$title.png"; done
    stop_launched
}

# A first start of each, not counted: Wine's own first loads.
shown_after "$program" "К-07" >/dev/null
shown_after "$bare" "Bare" >/dev/null
shown_after "$styled" "Styled" >/dev/null
ratios=() styled_ratios=() painted_ratios=()
in_turns "$rounds" shown_after "$program" "К-07" "$bare" "Bare" "$styled" "Styled" >"$work/shown"
while read -r ours peer styled_peer; do
    ratios+=("$(LC_ALL=C awk -v a="$ours" -v b="$peer" 'BEGIN {printf "%.4f", a / b}')")
    styled_ratios+=("$(LC_ALL=C awk -v a="$ours" -v b="$styled_peer" 'BEGIN {printf "%.4f", a / b}')")
    echo "to the window shown: sales.exe $((ours / 1000)) ms, bare window $((peer / 1000)) ms, styled bare window $((styled_peer / 1000)) ms"
done <"$work/shown"
settled_frame "$program" "К-07"
settled_frame "$styled" "Styled"
in_turns "$rounds" painted_after "$program" "К-07" "$styled" "Styled" >"$work/painted"
while read -r ours styled_peer; do
    painted_ratios+=("$(LC_ALL=C awk -v a="$ours" -v b="$styled_peer" 'BEGIN {printf "%.4f", a / b}')")
    echo "to the first painted frame: sales.exe $((ours / 1000)) ms, styled bare window $((styled_peer / 1000)) ms"
done <"$work/painted"
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
echo "launch to the window shown, sales.exe / bare window: median of $rounds rounds $(median "${ratios[@]}")x"
echo "launch to the window shown, sales.exe / styled bare window: median of $rounds rounds $(median "${styled_ratios[@]}")x"
echo "launch to the first painted frame, sales.exe / styled bare window: median of $rounds rounds $(median "${painted_ratios[@]}")x"
echo "DLLs loaded before the window shows: sales.exe $(dlls_before_shown "$program" "К-07"), bare window $(dlls_before_shown "$bare" "Bare"), styled bare window $(dlls_before_shown "$styled" "Styled")"
echo "sales.exe's: $(cat "$work/К-07.dlls")"
echo "the bare window's: $(cat "$work/Bare.dlls")"
echo "the styled bare window's: $(cat "$work/Styled.dlls")"
