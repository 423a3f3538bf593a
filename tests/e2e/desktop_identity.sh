#!/bin/bash
# The desktop knows the running window as the program of its menu entry: on
# X11 its WM_CLASS is the entry's StartupWMClass, on Wayland (weston, headless)
# its app id is the entry's id, and the entry's icon is installed from 16 to
# 256 px in the hicolor theme, and as a scalable drawing that renders as the 256-px
# picture. The X11 window carries the icon itself (_NET_WM_ICON) in each of those sizes.
#
# Usage: desktop_identity.sh PROGRAM SOURCE_DIR INSTALL_DIR
set -euo pipefail
program=$(realpath "$1")
source_dir=$(realpath "$2")
install_dir=$3
entry=$source_dir/app/package/ua.k07.Sales.desktop
entry_id=$(basename "$entry" .desktop)
# shellcheck source=waits.sh
source "$source_dir/tests/e2e/waits.sh"
work=$(mktemp -d)
pids=()
trap 'status=$?; end_own "${pids[@]}"; remove_work $status "$work"' EXIT
export LC_ALL=uk_UA.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

# X11: the class part of WM_CLASS.
x11_class=$(timeout 90 bash "$source_dir/tests/e2e/with_display.sh" 640x480x24 bash -c '
    source "$2"
    "$1" 2>/dev/null &
    app=$!
    watch_program "$app"
    wait_until xdotool search --pid "$app" --name "^К-07\$" || exit 1
    window=$(xdotool search --pid "$app" --name "^К-07\$" | head -n 1)
    xprop -id "$window" WM_CLASS | sed -n "s/.*= \".*\", \"\(.*\)\"/\1/p"
    # Every size, however long the property: xprop reads 1 MB by default.
    xprop -len 4000000 -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | tr -d "Icon ()" | tr "\n" " "
    kill "$app"
    wait "$app"
' _ "$program" "$source_dir/tests/e2e/waits.sh")
x11_icons=$(sed -n 2p <<<"$x11_class")
x11_class=$(sed -n 1p <<<"$x11_class")
[ "$x11_class" = "$wm_class" ] || fail "WM_CLASS class is '$x11_class', the desktop entry says '$wm_class'"
icon_sizes="16 22 24 32 48 64 128 256"
[ "$x11_icons" = "$(for size in $icon_sizes; do printf '%sx%s ' "$size" "$size"; done)" ] ||
    fail "the X11 window's icons are '$x11_icons', not every size from 16 to 256 px"

# Wayland: the app id the program gives its toplevel, as the protocol log shows it.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-sales --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_until test -S "$XDG_RUNTIME_DIR/wayland-sales" || fail "weston did not start: $(cat "$work/weston.log")"
# The Wayland client libraries and the GL driver they load keep allocations until the
# end, which a leak-checking build would report; leaks are not what this run is about.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" WAYLAND_DISPLAY=wayland-sales QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client "$program" 2>"$work/protocol.log" &
app=$!
watch_program "$app"
pids+=("$app")
wait_until grep -q 'set_app_id' "$work/protocol.log" || fail "the Wayland run set no app id"
kill -TERM "$app"
WAIT_CEILING=5 wait_until has_ended "$app" || fail "the Wayland run did not end within 5 s of SIGTERM"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the Wayland run ended with exit code $status"
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)").*/\1/p' "$work/protocol.log" | tail -n 1)
[ "$app_id" = "$entry_id" ] || fail "the Wayland app id is '$app_id', the desktop entry is '$entry_id'"

# Icons of the theme's sizes, installed where the entry's Icon= finds them.
icon=$(sed -n 's/^Icon=//p' "$entry")
# Afresh: an install keeps a file it finds newer than the source's.
rm -rf "$install_dir"
cmake --install "$(dirname "$(dirname "$program")")" --prefix "$install_dir" >/dev/null
for size in $icon_sizes; do
    file=$install_dir/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$file" ] || fail "no ${size}-px icon at $file"
    [ "$(identify -format '%wx%h' "$file")" = "${size}x${size}" ] || fail "$file is not ${size}x${size}"
done
# The scalable icon draws the same picture: rendered at 256 px, within 1 % of the
# 256-px icon on average and no pixel a quarter off.
scalable=$install_dir/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$scalable" ] || fail "no scalable icon at $scalable"
rsvg-convert -w 256 -h 256 "$scalable" -o "$work/scalable.png" || fail "$scalable does not render"
picture=$install_dir/share/icons/hicolor/256x256/apps/$icon.png
average=$(compare -metric MAE "$work/scalable.png" "$picture" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p') || true
far=$(compare -metric AE -fuzz 25% "$work/scalable.png" "$picture" null: 2>&1) || true
LC_ALL=C awk -v a="$average" -v f="$far" 'BEGIN { exit !(a != "" && a <= 0.01 && f == 0) }' ||
    fail "the scalable icon differs from the 256-px one: $average on average, $far pixels a quarter off"
echo "PASS: WM_CLASS '$x11_class' and Wayland app id '$app_id' match the desktop entry; icons 16 to 256 px on X11 and installed, and scalable"
