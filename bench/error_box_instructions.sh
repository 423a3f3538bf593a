#!/bin/bash
# Instructions per character of the error box for a refused price of 10^3 ... 10^6
# characters (instructions_per_character.sh).
#   bench/error_box_instructions.sh [build folder]
exec bash "$(dirname "$0")/instructions_per_character.sh" error_box "$@"
