#!/bin/bash
# Runs a Windows test program under Wine in a virtual X display of its own, with a
# Wine prefix and server of its own (own_prefix.sh), so that such runs go at once.
#
# Usage: in_display.sh PROGRAM.EXE [ARGUMENT...] (WINEPREFIX set; SALES_SCREEN, as 800x600x24, its screen)
set -euo pipefail
if [ "${1:-}" != --in-display ]; then
    program=$(realpath "$1")
    shift
    exec bash "$(dirname "$0")/../e2e/with_display.sh" "${SALES_SCREEN:-800x600x24}" bash "$0" --in-display "$program" "$@"
fi
shift
# The window's texts are Ukrainian; Wine takes its user locale from the Unix one.
export LANG=uk_UA.UTF-8 LC_ALL=uk_UA.UTF-8
# shellcheck source=own_prefix.sh
source "$(dirname "$0")/own_prefix.sh"
trap own_prefix_end EXIT
status=0
/usr/lib/wine/wine64 "$@" || status=$?
exit "$status"
