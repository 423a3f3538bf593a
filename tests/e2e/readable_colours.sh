#!/bin/bash
# The window's texts against their backgrounds, measured on screenshots of the
# real program after four goods and the total, under each look a user may have:
# Qt's own, GTK's Adwaita dark through Qt's GTK platform theme, the Adwaita and Adwaita-Dark
# styles, and a black high-contrast palette (Windows' High Contrast Black colours,
# through qt6ct). The total caption reaches 4.5:1 (and is maroon where maroon
# does), the disabled heading, field labels, field texts and button captions 3:1,
# the fields and the log pane keep a frame that can be seen (1.5:1 against the
# form), and the label boxes take the form's background.
#
# Usage: readable_colours.sh PROGRAM DENSITY_TRUTH_ROWS (the places, from the density table)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 PROGRAM DENSITY_TRUTH_ROWS" >&2; exit 2; }
    exec timeout 250 bash "$here/with_display.sh" 640x480x24 bash "$0" --in-display "$(realpath "$1")" \
        "$(realpath "$2")"
fi
program=$2
# shellcheck source=waits.sh
source "$here/waits.sh"
work=$(mktemp -d)
wm= app=
trap 'status=$?; end_own $wm $app; remove_work $status "$work"' EXIT
start_openbox || exit 1
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
"$3" >"$work/truth"

# High Contrast Black: white on black, disabled texts green, the highlight cyan. The
# roles in QPalette's order: WindowText, Button, Light, Midlight, Dark, Mid, Text,
# BrightText, ButtonText, Base, Window, Shadow, Highlight, HighlightedText, Link,
# LinkVisited, AlternateBase, NoRole, ToolTipBase, ToolTipText, PlaceholderText.
mkdir -p "$work/config/qt6ct"
palette() {
    local text=$1 w=ffffffff b=ff000000
    echo "#$text, #$b, #$w, #$w, #$w, #ff808080, #$text, #$w, #$text, #$b, #$b, #$w, #ff1aebff, #$b," \
        "#ffffff00, #ffff00ff, #$b, #$b, #$b, #$w, #ff808080"
}
printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' \
    "$(palette ffffffff)" "$(palette ff3ff23f)" "$(palette ffffffff)" >"$work/config/qt6ct/high-contrast-black.conf"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
    "$work/config/qt6ct/high-contrast-black.conf" >"$work/config/qt6ct/qt6ct.conf"

# A screenshot once the focus has moved: the window's picture settled (two in a row
# alike but for the blinking caret) and, after a Tab, unlike the last step's.
focus_shown() {
    import -window "$window" "$1" && sleep 0.1 && import -window "$window" "${1%.png}-again.png" &&
        [ "$(compare -metric AE "$1" "${1%.png}-again.png" null: 2>&1)" -lt 40 ] &&
        { [ -z "${2:-}" ] || [ "$(compare -metric AE "$1" "$2" null: 2>&1)" -gt 100 ]; }
}
total_is_drawn() { import -window "$window" "$1" && /usr/bin/python3 "$here/readable_colours.py" drawn "$1" "$work/truth"; }

# look: name, then the environment that gives it
looks=(
    "qt-default"
    "gtk-adwaita-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"
    "adwaita-style QT_STYLE_OVERRIDE=Adwaita"
    "adwaita-dark-style QT_STYLE_OVERRIDE=Adwaita-Dark"
    "high-contrast-black QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$work/config"
)
status=0
for look in "${looks[@]}"; do
    read -r name settings <<<"$look"
    # shellcheck disable=SC2086
    env $settings "$program" &
    app=$!
    watch_program "$app"
    wait_until window_named К-07 || { echo "FAIL ($name): no window" >&2; exit 1; }
    window=$(window_named К-07 | head -n 1)
    wait_until is_active "$window" || { echo "FAIL ($name): the window never became active" >&2; exit 1; }
    # The focus on each kind of control against the same control unfocused: the price
    # field (at the start), the enter button and the log pane, each after Tab.
    previous=
    for step in LabeledEdit1 LabeledEdit2 Button1 Button2 Memo1; do
        [ -z "$previous" ] || xdotool key Tab
        wait_until focus_shown "$work/$name-$step.png" "$previous" || { echo "FAIL ($name): the focus did not reach $step" >&2; exit 1; }
        previous=$work/$name-$step.png
    done
    xdotool key Tab
    for control in LabeledEdit1 Button1 Memo1; do
        /usr/bin/python3 "$here/readable_colours.py" focus "$work/$name-$control.png" "$work/$name-LabeledEdit2.png" \
            "$control" "$name" "$work/truth" || status=1
    done
    enter_four_goods_and_total
    wait_until total_is_drawn "$work/$name.png" || { echo "FAIL ($name): no total drawn" >&2; exit 1; }
    /usr/bin/python3 "$here/readable_colours.py" measure "$work/$name.png" "$name" "$work/truth" || status=1
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
done
[ "$status" -eq 0 ] && echo "PASS: readable on every look"
exit "$status"
