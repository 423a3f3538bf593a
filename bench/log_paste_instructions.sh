#!/bin/bash
# Instructions per character of a paste of 10^3 ... 10^6 digits into the log pane
# (instructions_per_character.sh).
#   bench/log_paste_instructions.sh [build folder]
exec bash "$(dirname "$0")/instructions_per_character.sh" log_paste "$@"
