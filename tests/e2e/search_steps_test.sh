#!/usr/bin/env bash
# A student watches why the search goes where it goes: with examples/labyrinth.txt open, the
# distance ordering off, View -> Show the search and View -> Search steps, the steps window stands
# to the right of the main window. The replay is paused and stepped into the first dead end and
# back out, with the steps window's own keys: at each step the caption copied with Ctrl+C is the
# line vantrell-route --explain writes for it, the stack's head is the cell the caption names, and
# on the maze the dead end fades as the search backs out of it.
# Usage: search_steps_test.sh PROGRAM ROUTE_TOOL EXAMPLES BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 route_tool=$2 examples=$3 bitmaps=$4
maze=$examples/labyrinth.txt
start=(0 0) goal=(20 13)

"$route_tool" "$maze" "${start[@]}" "${goal[@]}" --no-apriori --explain "$E2E_WORK/explain.txt" >/dev/null \
  || fail "vantrell-route could not explain the search"
mapfile -t captions <"$E2E_WORK/explain.txt"
# The first dead end: the step that backs out of it, 1-based as the window counts.
dead_end=0
while [[ ${captions[$dead_end]} != *" is a dead end"* ]]; do dead_end=$((dead_end + 1)); done
dead_end=$((dead_end + 1))
((dead_end > 2)) || fail "the labyrinth's first dead end comes too early to step into"

start_desktop
start_main_window_with_maze "$program" "$bitmaps" "$maze"
window=$WINDOW
switch_distance_ordering "$window"   # off

choose_menu "$window" V 0           # Show the search
choose_menu "$window" V 3           # Search steps (the replay's items are disabled and skipped)
steps=$(wait_window "Search steps")
sleep 0.5
read -r mx my mw mh < <(frame_geometry "$window")
read -r wx wy ww wh < <(frame_geometry "$steps")
((wx >= mx + mw)) || fail "the steps window (x $wx) is not to the right of the main window (x $mx, width $mw)"
((wy < my + mh && wy + wh > my)) || fail "the steps window is not beside the main window"

choose_menu "$window" M 0 && dismiss_message
click_cell "${start[@]}" && dismiss_message
click_cell "${goal[@]}"
activate_window "$steps"
sleep 0.2
xdotool key space                   # pause, then back to the first step
sleep 0.3
xdotool key --delay 20 $(printf 'Left %.0s' $(seq 60))
sleep 0.3

# The caption and the head of the stack the window shows, through the clipboard.
copied() {
  sleep 0.3
  xdotool key --clearmodifiers ctrl+c
  sleep 0.3
  xclip -o -selection clipboard
}
expect_caption() {
  local step=$1 text
  text=$(copied)
  [[ $(head -n 1 <<<"$text") == "${captions[$((step - 1))]}" ]] \
    || fail "step $step: the window says '$(head -n 1 <<<"$text")', --explain '${captions[$((step - 1))]}'"
  HEAD=$(sed -n 3p <<<"$text" | awk '{print $1}')
}

expect_caption 1
[[ $HEAD == "${start[0]},${start[1]}" ]] || fail "the stack's head is $HEAD at the start"

# Into the dead end: at the step before backing out, the head is the dead end itself.
xdotool key --delay 40 $(printf 'Right %.0s' $(seq $((dead_end - 2))))
expect_caption $((dead_end - 1))
cell=$(awk '{print $1}' <<<"${captions[$((dead_end - 1))]}")
[[ $HEAD == "$cell" ]] || fail "in the dead end the stack's head is $HEAD, not $cell"
screenshot "$E2E_WORK/in.png"
read -r inside < <(cell_lightness "$E2E_WORK/in.png" "$cell")

# Backing out: the caption names the dead end and the cell the head goes back to.
xdotool key Right
expect_caption "$dead_end"
back_to=$(sed -E 's/.*Back to ([0-9]+,[0-9]+)\.$/\1/' <<<"${captions[$((dead_end - 1))]}")
[[ $HEAD == "$back_to" ]] || fail "after backing out the stack's head is $HEAD, not $back_to"
screenshot "$E2E_WORK/out.png"
read -r outside < <(cell_lightness "$E2E_WORK/out.png" "$cell")
awk -v a="$inside" -v b="$outside" 'BEGIN { exit !(b > a + 0.1) }' \
  || fail "the dead end $cell did not fade as the search backed out (lightness $inside, then $outside)"

# And back in: the window says again what it said there.
xdotool key Left
expect_caption $((dead_end - 1))
[[ $HEAD == "$cell" ]] || fail "a step back left the stack's head at $HEAD, not $cell"

xdotool key --clearmodifiers Escape
wait_window_gone "Search steps"
close_main_window
echo "search steps: the window follows the replay into the dead end at step $dead_end and back"
