#!/bin/bash
# The real program at the density a desktop sets, as GNOME and KDE set it for 150 %,
# 200 % and 300 %: Xft.dpi in the display's X resources, nothing in the environment.
# Measured from outside, in a display with openbox: the client size the window
# manager has, which is the density table's, and, after four goods and the total,
# the total caption's two lines drawn whole in Label2's box on a screenshot. On a
# Wayland output of scale 2 the window draws itself crisp at that scale: the
# protocol log shows set_buffer_scale(2) and buffers of 816 x 564 (the 96-dpi window
# and Qt's frame at twice its size), so the compositor does not stretch it.
#
# Usage: desktop_density.sh PROGRAM
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
    exec timeout 200 bash "$here/with_display.sh" 1600x1200x24 bash "$0" --in-display "$(realpath "$1")"
fi
program=$2
export LC_ALL=uk_UA.UTF-8
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# shellcheck source=waits.sh
source "$here/waits.sh"
work=$(mktemp -d)
wm= app= compositor=
trap 'status=$?; end_own $wm $app $compositor; remove_work $status "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xrdb >/dev/null || fail "xrdb is missing, so no density can be set"
start_openbox || exit 1

# Density, the client, and Label2's box (left top width height): the table's rows.
rows=(
    "144 649x402 13 271 415 105"
    "192 835x517 17 349 533 135"
    "288 1237x766 25 517 790 200"
)
for row in "${rows[@]}"; do
    read -r density client left top width height <<<"$row"
    echo "Xft.dpi: $density" | xrdb -override
    "$program" 2>"$work/err" &
    app=$!
    watch_program "$app"
    wait_until window_named '^К-07$' || fail "$density dpi: no window: $(cat "$work/err")"
    window=$(window_named '^К-07$' | head -n 1)
    wait_until is_active "$window" || fail "$density dpi: the window did not become active"
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
    [ "$geometry" = "$client" ] || fail "$density dpi: the client is $geometry, not $client"
    enter_four_goods_and_total
    # Two lines in the box, and no ink on its last row: nothing cut off below.
    whole_total() {
        import -window "$window" "$work/client.png" &&
            [ "$(/usr/bin/python3 "$here/ink_baselines.py" "$work/client.png" "$left" "$top" "$width" "$height" |
                wc -w)" -eq 2 ] &&
            [ -z "$(/usr/bin/python3 "$here/ink_baselines.py" "$work/client.png" "$left" $((top + height - 1)) \
                "$width" 1)" ]
    }
    wait_until whole_total || fail "$density dpi: the total is not two whole lines in its box"
    end_own "$app"
    wait_until has_ended "$app" || fail "$density dpi: the program did not end"
    wait "$app" 2>/dev/null || true
    app=
    echo "$density dpi: client $client, the total whole"
done
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
watch_program ""
weston --backend=headless-backend.so --socket=wayland-scaled --idle-time=0 --scale=2 >"$work/weston.log" 2>&1 &
compositor=$!
wait_until test -S "$XDG_RUNTIME_DIR/wayland-scaled" || fail "weston did not start: $(cat "$work/weston.log")"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" WAYLAND_DISPLAY=wayland-scaled QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
app=$!
watch_program "$app"
crisp() { grep -q 'set_buffer_scale(2)' "$work/protocol.log" && grep -q 'create_buffer(.*, 816, 564,' "$work/protocol.log"; }
wait_until crisp || fail "Wayland at scale 2: $(grep -o 'set_buffer_scale([0-9]*)\|create_buffer([^)]*)' "$work/protocol.log" | sort -u)"
end_own "$app"
wait_until has_ended "$app" || fail "the Wayland run did not end"
echo "Wayland at scale 2: set_buffer_scale(2), a buffer of 816 x 564"
echo "PASS: the desktop's density, 150 % to 300 %, gives the table's window and the whole total; crisp at Wayland's scale 2"
