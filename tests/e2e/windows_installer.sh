#!/bin/bash
# The Windows installer under Wine, as an administrator deploys it: a silent
# install puts sales.exe under Program Files, a Start-menu shortcut named К-07 and
# an entry in the list of installed programs with its version and publisher; the
# installed program starts, shows its window and ends with exit code 0 on Alt+F4;
# an installer of a newer version replaces the older one; a silent removal leaves
# nothing of it behind.
#
# Usage: windows_installer.sh BUILD-WINDOWS-FOLDER WINEPREFIX
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    [ $# -eq 2 ] || { echo "usage: $0 BUILD-WINDOWS-FOLDER WINEPREFIX" >&2; exit 2; }
    exec timeout 240 bash "$(dirname "$0")/with_display.sh" 800x600x24 \
        bash "$0" --in-display "$(realpath "$1")" "$(realpath "$2")"
fi
build=$2
export WINEPREFIX=$3 WINEDEBUG=-all
# Wine writes the window's and the shortcut's Ukrainian names in the Unix locale's
# encoding, and xdotool reads them in its own: both UTF-8, whatever the caller's.
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
here=$(dirname "$(realpath "$0")")
cd "$here/../.."
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
work=$(mktemp -d)
wm=
# shellcheck source=waits.sh
source "$here/waits.sh"
trap 'status=$?; end_own $wm; "$wineserver" -k 2>/dev/null || true; remove_work $status "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

installed_program="$WINEPREFIX/drive_c/Program Files/K-07/sales.exe"
# Windows puts a per-machine shortcut in the common Start menu; Wine puts it in the user's.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/К-07.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/К-07.lnk")
has_shortcut() { [ -f "${shortcuts[0]}" ] || [ -f "${shortcuts[1]}" ]; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
product_code() { sed -n 's/.*<Product Id="\({[^}]*}\)".*/\1/p' "$1"; }
# The key as a .reg file (UTF-16), which keeps what the console's code page would not.
installed_entry() {
    rm -f "$work/entry.reg"
    "$wine" reg export "$uninstall_key\\$1" "Z:${work//\//\\}\\entry.reg" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r'
}

bash tools/package-windows "$build" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/release/sales-k07-$version-win64.msi
older_code=$(product_code "$build/sales.wxs")
[ -n "$older_code" ] || fail "no product code in $build/sales.wxs"

# A newer version of the same program, packaged the same way: its own product code,
# the same upgrade code.
newer_version=${version%.*}.$((${version##*.} + 1))
newer_code="{$(python3 -c 'import uuid; print(str(uuid.uuid4()).upper())')}"
mkdir "$work/newer"
cp "$build/sales.exe" "$work/newer/"
echo "CMAKE_PROJECT_VERSION:STATIC=$newer_version" >"$work/newer/CMakeCache.txt"
sed -e "s/Version=\"$version\"/Version=\"$newer_version\"/" -e "s/$older_code/$newer_code/" \
    "$build/sales.wxs" >"$work/newer/sales.wxs"
bash tools/package-windows "$work/newer" >/dev/null
newer_installer=$work/newer/release/sales-k07-$newer_version-win64.msi

start_openbox || exit 1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
# A run cut short may have left an installation behind: every К-07 listed goes.
for code in $("$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -o '{[0-9A-F-]*}$'); do
    if grep -qF '"DisplayName"="К-07"' <<<"$(installed_entry "$code")"; then "$wine" msiexec /x "$code" /qn; fi
done

"$wine" msiexec /i "$installer" /qn || fail "msiexec /i ended with exit code $?"
[ -f "$installed_program" ] || fail "no $installed_program"
cmp -s "$installed_program" "$build/sales.exe" || fail "the installed sales.exe is not the built one"
has_shortcut || fail "no Start-menu shortcut К-07"
entry=$(installed_entry "$older_code")
for expected in '"DisplayName"="К-07"' "\"DisplayVersion\"=\"$version\"" '"Publisher"="Sales developers"'; do
    grep -qF "$expected" <<<"$entry" || fail "the installed programs' entry lacks '$expected': $entry"
done

# The program icon for the list of installed programs (Windows shows it; Wine's list
# keeps no icon) and for the shortcut.
grep -q $'^ARPPRODUCTICON\tProgramIcon' <<<"$(msiinfo export "$installer" Property)" || fail "no ARPPRODUCTICON"
grep -q '^Icon.ProgramIcon$' <<<"$(msiinfo streams "$installer")" || fail "no program icon in the installer"

# The installed program, started as the shortcut starts it.
"$wine" "C:\\Program Files\\K-07\\sales.exe" &
app=$!
watch_program "$app"
wait_until window_named '^К-07$' || fail "the installed program showed no window"
window=$(window_named '^К-07$' | head -n 1)
[ -n "$window" ] || fail "the installed program showed no window"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with exit code $status"

# The newer version replaces the older: one entry, the newer's.
"$wine" msiexec /i "$newer_installer" /qn || fail "msiexec /i of the newer version ended with $?"
[ -z "$(installed_entry "$older_code")" ] || fail "the older version is still listed after the upgrade"
grep -qF "\"DisplayVersion\"=\"$newer_version\"" <<<"$(installed_entry "$newer_code")" ||
    fail "the newer version is not listed after the upgrade"
[ -f "$installed_program" ] || fail "the upgrade removed $installed_program"

"$wine" msiexec /x "$newer_installer" /qn || fail "msiexec /x ended with exit code $?"
[ ! -e "$WINEPREFIX/drive_c/Program Files/K-07" ] || fail "Program Files\\K-07 is still there after removal"
! has_shortcut || fail "the shortcut is still there after removal"
[ -z "$(installed_entry "$newer_code")" ] || fail "the program is still listed after removal"
"$wine" reg query 'HKLM\Software\K-07' >/dev/null 2>&1 && fail "HKLM\\Software\\K-07 is still there after removal"
echo "PASS: the installer installs, upgrades and removes sales.exe cleanly under Wine"
