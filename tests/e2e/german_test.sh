#!/usr/bin/env bash
# A class that speaks German, without a mouse: vantrell --lang de opens examples/labyrinth.txt
# named on the command line and asks for the start in German; the start and the destination are
# picked from the keyboard (Tab into the maze, the arrows, Enter), and the length message, read
# through the clipboard, is the German one with the length vantrell-route finds.
# Usage: german_test.sh PROGRAM ROUTE_TOOL EXAMPLES
source "$(dirname "$0")/lib.sh"
program=$1 route_tool=$2 examples=$3
maze=$examples/labyrinth.txt
start=(0 0) goal=(20 13)

english=$("$route_tool" "$maze" "${start[@]}" "${goal[@]}" | head -n 1) || fail "vantrell-route found no route"
length=${english#The path length to the destination = }
[[ $length =~ ^[0-9]+$ ]] || fail "vantrell-route says '$english'"

# Keys typed into the main window, one at a time.
keys() {
  local key
  activate_window "$WINDOW"
  sleep 0.2
  for key in "$@"; do xdotool key "$key"; sleep 0.03; done
  sleep 0.2
}

start_desktop
start_program "$program" --lang de "$maze"
WINDOW=$(wait_window "Vantrell ")
prompt=$(read_message)
[[ $prompt == "Bitte wählen Sie den Start." ]] || fail "the first prompt is '$prompt'"

keys Tab Return                      # the cursor starts on the top-left cell
prompt=$(read_message)
[[ $prompt == "Bitte wählen Sie das Ziel." ]] || fail "the second prompt is '$prompt'"

keys $(printf 'Right %.0s' $(seq "${goal[0]}")) $(printf 'Down %.0s' $(seq "${goal[1]}")) Return
shown=$(read_message)
[[ $shown == "Länge der Route bis zum Ziel = $length" ]] || fail "the length message is '$shown'"

close_main_window
expect_exit_code 0
echo "e2e German: ok ($shown)"
