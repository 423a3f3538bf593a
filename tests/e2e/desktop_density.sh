#!/bin/bash
# The real program under every way a Linux desktop scales Qt: Xft.dpi in the X
# resources (as GNOME and KDE set it for 150 %, 200 % and 300 %), QT_FONT_DPI,
# QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS alone and with Xft.dpi (as KDE sets
# both). Each gives the density table's row for its density, or the 96 dpi row
# scaled by Qt: never a window smaller than at 100 %. Measured from outside, in a
# display with openbox: the client size the window manager has; after four goods and
# the total, on a screenshot, the total's two lines whole in Label2's box and the
# log's twelve lines in twelve display lines (none wraps, as at 96 dpi). On Wayland
# outputs of scale 1, 2 and 3 the window draws itself at the output's scale: the
# protocol log shows set_buffer_scale and buffers of that many times the 96 dpi
# window and Qt's frame, so the compositor does not stretch it.
#
# The expected numbers are the density table's (tests/support/density_truth.h), as
# DENSITY_TRUTH_ROWS prints them; every density of the table is also set by Xft.dpi.
#
# Usage: desktop_density.sh PROGRAM DENSITY_TRUTH_ROWS
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 PROGRAM DENSITY_TRUTH_ROWS" >&2; exit 2; }
    exec timeout 420 bash "$here/with_display.sh" 1600x1200x24 bash "$0" --in-display "$(realpath "$1")" \
        "$(realpath "$2")"
fi
program=$2
truth_rows=$3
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

"$truth_rows" >"$work/truth"
# A fact of the table's row for a density: "client", "cell" or a control's box.
truth_of() {
    awk -v d="$1" -v what="$2" '$1 == d && $2 == what { $1 = $2 = ""; sub(/^ +/, ""); print; found = 1 }
        END { exit !found }' "$work/truth" || fail "the density table has no $2 at $1 dpi"
}
densities=$(awk '{ print $1 }' "$work/truth" | sort -n -u)
[ -n "$densities" ] || fail "the density table printed no rows"
# Each way a desktop scales Qt: a name, Xft.dpi (- for none), the environment (- for
# none), then the row it must give and the ratio Qt scales it by. Xft.dpi at each of
# the table's densities, then the others.
settings=()
for density in $densities; do
    [ "$density" -eq 96 ] || settings+=("Xft.dpi-$density|$density|-|$density|1")
done
settings+=(
    "QT_FONT_DPI-144|-|QT_FONT_DPI=144|144|1"
    "QT_SCALE_FACTOR-2|-|QT_SCALE_FACTOR=2|96|2"
    "QT_SCALE_FACTOR-1.5|-|QT_SCALE_FACTOR=1.5|96|1.5"
    "QT_SCALE_FACTOR-1.75|-|QT_SCALE_FACTOR=1.75|96|1.75"
    "QT_SCREEN_SCALE_FACTORS-1.5|-|QT_SCREEN_SCALE_FACTORS=1.5|96|1.5"
    "QT_SCREEN_SCALE_FACTORS-2|-|QT_SCREEN_SCALE_FACTORS=2|96|2"
    "Xft.dpi-144,QT_SCREEN_SCALE_FACTORS-1.5|144|QT_SCREEN_SCALE_FACTORS=1.5|96|1.5"
    "Xft.dpi-192,QT_SCREEN_SCALE_FACTORS-2|192|QT_SCREEN_SCALE_FACTORS=2|96|2"
    "Xft.dpi-192,QT_ENABLE_HIGHDPI_SCALING-1|192|QT_ENABLE_HIGHDPI_SCALING=1|96|2"
)
# A box scaled by the ratio, its edges rounded inwards: "left top width height".
scaled_box() { awk -v r="$1" -v l="$2" -v t="$3" -v w="$4" -v h="$5" 'function c(x) { return x == int(x) ? x : int(x) + 1 }
    BEGIN { L = c(l * r); T = c(t * r); print L, T, int((l + w) * r) - L, int((t + h) * r) - T }'; }
unscaled_densities=
for setting in "${settings[@]}"; do
    IFS='|' read -r name xft environment density ratio <<<"$setting"
    # Each read from an assignment, so that a fact missing from the table ends the run.
    client=$(truth_of "$density" client) label2=$(truth_of "$density" Label2) memo=$(truth_of "$density" Memo1)
    cell=$(truth_of "$density" cell)
    read -r client_width client_height <<<"$client"
    client=${client_width}x$client_height
    read -r tl tt tw th <<<"$label2"
    read -r ml mt mw mh <<<"$memo"
    read -r width height <<<"$(awk -v r="$ratio" -v w="$client_width" -v h="$client_height" 'BEGIN { print w * r, h * r }')"
    read -r left top box_width box_height <<<"$(scaled_box "$ratio" "$tl" "$tt" "$tw" "$th")"
    # The log pane within its frame and margins.
    read -r log_left log_top log_width log_height <<<"$(scaled_box "$ratio" $((ml + 3)) $((mt + 3)) $((mw - 6)) $((mh - 6)))"
    if [ "$xft" = - ]; then xrdb -remove; else echo "Xft.dpi: $xft" | xrdb -override; fi
    [ "$environment" = - ] && environment=SALES_NO_SETTING=1
    env "$environment" "$program" 2>"$work/err" &
    app=$!
    watch_program "$app"
    wait_until window_named '^К-07$' || fail "$name: no window: $(cat "$work/err")"
    window=$(window_named '^К-07$' | head -n 1)
    wait_until is_active "$window" || fail "$name: the window did not become active"
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    read -r shown_width shown_height <<<"$geometry"
    # Qt rounds a fractionally scaled window's edges, not its size: a pixel either way.
    awk -v a="$shown_width" -v b="$shown_height" -v w="$width" -v h="$height" \
        'BEGIN { exit !((a - w) ^ 2 <= 1 && (b - h) ^ 2 <= 1) }' ||
        fail "$name: the client is ${shown_width}x$shown_height, not the $density dpi row's $client times $ratio"
    enter_four_goods_and_total
    # Two lines in the box, and no ink on its last row: nothing cut off below.
    whole_total() {
        import -window "$window" "$work/client.png" &&
            [ "$(/usr/bin/python3 "$here/ink_baselines.py" "$work/client.png" "$left" "$top" "$box_width" "$box_height" |
                wc -w)" -eq 2 ] &&
            [ -z "$(/usr/bin/python3 "$here/ink_baselines.py" "$work/client.png" "$left" $((top + box_height - 1)) \
                "$box_width" 1)" ]
    }
    wait_until whole_total || fail "$name: the total is not two whole lines in its box"
    # The total is bold at every scale: its ink as dense as at the densities Qt draws
    # unscaled (the Xft.dpi rows, which come first), within 7 %. The regular strokes
    # (the total drawn at Qt's scale from the unscaled face) are some 14 % less dense.
    density_of_ink=$(/usr/bin/python3 "$here/ink_baselines.py" --density "$work/client.png" "$left" "$top" "$box_width" "$box_height")
    if [ "$ratio" = 1 ]; then
        unscaled_densities+=" $density_of_ink"
    else
        LC_ALL=C awk -v d="$density_of_ink" -v all="$unscaled_densities" 'BEGIN { n = split(all, u, " ")
            for (i = 1; i <= n; ++i) m += u[i]; m /= n; exit !(n > 0 && d >= 0.93 * m && d <= 1.07 * m) }' ||
            fail "$name: the total's ink density is $density_of_ink, the unscaled rows'$unscaled_densities: not bold"
    fi
    # The example's logged lines take a display line each, as at 96 dpi: none wraps.
    read -r first last <<<"$(/usr/bin/python3 "$here/ink_baselines.py" --extent "$work/client.png" \
        "$log_left" "$log_top" "$log_width" "$log_height")"
    lines=$(awk -v f="$first" -v l="$last" -v p="$cell" -v r="$ratio" 'BEGIN { print int((l - f) / (p * r)) + 1 }')
    [ "$lines" -eq "$example_log_lines" ] ||
        fail "$name: the log's $example_log_lines lines take $lines display lines (ink from row $first to $last)"
    end_own "$app"
    wait_until has_ended "$app" || fail "$name: the program did not end"
    wait "$app" 2>/dev/null || true
    app=
    echo "$name: client ${shown_width}x$shown_height (the $density dpi row times $ratio), the total whole and bold (ink density $density_of_ink), the log unwrapped"
done
xrdb -remove
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Wayland outputs of scale 1, 2 and 3: the 96 dpi window and Qt's frame (6 x 33 px
# more) drawn at the output's scale, in buffers of that many times its size, never stretched.
client=$(truth_of 96 client)
read -r client_width client_height <<<"$client"
framed_width=$((client_width + 6)) framed_height=$((client_height + 33))
for scale in 1 2 3; do
    watch_program ""
    weston --backend=headless-backend.so --socket="wayland-$scale" --idle-time=0 --scale="$scale" \
        >"$work/weston-$scale.log" 2>&1 &
    compositor=$!
    wait_until test -S "$XDG_RUNTIME_DIR/wayland-$scale" || fail "weston did not start: $(cat "$work/weston-$scale.log")"
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" WAYLAND_DISPLAY="wayland-$scale" QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
    app=$!
    watch_program "$app"
    buffer="$((framed_width * scale)), $((framed_height * scale)),"
    crisp() {
        { [ "$scale" -eq 1 ] || grep -q "set_buffer_scale($scale)" "$work/protocol.log"; } &&
            grep -q "create_buffer(.*, $buffer" "$work/protocol.log"
    }
    wait_until crisp ||
        fail "Wayland at scale $scale: $(grep -o 'set_buffer_scale([0-9]*)\|create_buffer([^)]*)' "$work/protocol.log" | sort -u)"
    if grep -o 'create_buffer([^)]*)' "$work/protocol.log" | grep -v -q "$buffer"; then
        fail "Wayland at scale $scale: another buffer: $(grep -o 'create_buffer([^)]*)' "$work/protocol.log" | sort -u)"
    fi
    end_own "$app"
    wait_until has_ended "$app" || fail "the Wayland run at scale $scale did not end"
    app=
    end_own "$compositor"
    compositor=
    echo "Wayland at scale $scale: buffers of $((framed_width * scale)) x $((framed_height * scale))"
done
echo "PASS: every way of scaling gives the table's window or the 96 dpi one scaled, the total whole, the log unwrapped"
