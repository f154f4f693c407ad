#!/usr/bin/env bash
# A teacher shows the class the search itself and compares settings: with View -> Show the search,
# Show the shortest route and the Search report on, a search in a generated maze is replayed on
# the maze. Space pauses it, the Left arrow steps back to the start and the Right arrow forward:
# the tints then match the record vantrell-route --trace writes, and stepping back and forward
# gives the same pixels. Then the length message, the runner, the red route with the shortest
# one dashed beside it, and the report's table, copied with Ctrl+C, agrees with --report.
# Usage: search_views_test.sh PROGRAM MAZE_TOOL ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 maze_tool=$2 route_tool=$3 bitmaps=$4

start_with_generated_maze "$program" "$bitmaps" "$maze_tool" 7
window=$WINDOW px=$PX py=$PY maze=$MAZE

choose_menu "$window" V 0          # Show the search
choose_menu "$window" V 1          # Show the shortest route
choose_menu "$window" V 2          # Search report (the replay's items are disabled and skipped)
report=$(wait_window "Search report")
sleep 0.5
# On this 1280-pixel screen neither side of the centred main window has room: the main window
# moves over, and the report opens beside it, covering none of it, both on the screen.
read -r mx my mw mh < <(frame_geometry "$window")
read -r rx ry rw rh < <(frame_geometry "$report")
((rx >= mx + mw || rx + rw <= mx || ry >= my + mh || ry + rh <= my)) \
  || fail "the report ($rx,$ry ${rw}x$rh) covers the main window ($mx,$my ${mw}x$mh)"
((mx >= 0 && rx >= 0 && rx + rw <= 1280 && mx + mw <= 1280 && ry + rh <= 1024)) \
  || fail "the report ($rx,$ry ${rw}x$rh) or the main window ($mx,$my ${mw}x$mh) leaves the screen"
follow_main_window
px=$PX py=$PY
wmctrl -r "Search report" -e 0,0,720,-1,-1   # below the main window, as a teacher would put it
sleep 0.3

# From (5,3) to (5,7) the search goes down a dead end of 18 cells before it finds the way.
start=(5 3) goal=(5 7)
"$route_tool" "$maze" "${start[@]}" "${goal[@]}" --trace "$E2E_WORK/trace.txt" >"$E2E_WORK/route.txt"
mapfile -t steps <"$E2E_WORK/trace.txt"
choose_menu "$window" M 0
dismiss_message
click_cell "${start[@]}"
dismiss_message
click_cell "${goal[@]}"
xdotool key space                  # pause at once, then back to the start
sleep 0.3
xdotool key $(printf 'Left %.0s' $(seq 60))
sleep 0.3

# Forward to the step after the first one back out of the dead end: the state the record gives.
first_back=0
while [[ ${steps[$first_back]} != back* ]]; do first_back=$((first_back + 1)); done
position=$((first_back + 3))
xdotool key --delay 20 $(printf 'Right %.0s' $(seq $((position - 1))))
sleep 0.5
shot=$E2E_WORK/paused.png
screenshot "$shot"
declare -A state=()
path=()
for ((i = 0; i < position; i++)); do
  read -r kind cell <<<"${steps[$i]}"
  if [[ $kind == enter ]]; then state[$cell]=path; path+=("$cell"); else state[$cell]=back; unset 'path[-1]'; fi
done
head=${path[-1]}
checked_path=0 checked_back=0
cells=()
for cell in "${!state[@]}"; do
  [[ $cell == "${start[0]},${start[1]}" || $cell == "$head" ]] && continue  # under the runner, the marker
  cells+=("$cell")
done
mapfile -t lightness < <(cell_lightness "$shot" "${cells[@]}")
((${#lightness[@]} == ${#cells[@]})) || fail "cannot measure the cells' lightness"
for i in "${!cells[@]}"; do
  cell=${cells[$i]}
  if [[ ${state[$cell]} == path ]]; then
    awk -v l="${lightness[$i]}" 'BEGIN { exit !(l < 0.25) }' || fail "cell $cell on the path is not dark (${lightness[$i]})"
    checked_path=$((checked_path + 1))
  else
    awk -v l="${lightness[$i]}" 'BEGIN { exit !(l > 0.85) }' || fail "cell $cell backed out of is not pale (${lightness[$i]})"
    checked_back=$((checked_back + 1))
  fi
done
((checked_path >= 2 && checked_back >= 1)) || fail "too few tinted cells checked ($checked_path, $checked_back)"
IFS=, read -r hx hy <<<"$head"
[[ $(pixel "$shot" $((px + hx * 30 + 15)) $((py + hy * 30 + 15))) == "255,255,255" ]] \
  || fail "the head $head has no white marker"
# A cell the search has not reached yet is plain grass.
IFS=, read -r nx ny <<<"${steps[$((position + 4))]#* }"
[[ ${steps[$((position + 4))]} == enter* && -z ${state[$nx,$ny]:-} ]] \
  && { area_equals "$shot" $((px + nx * 30)) $((py + ny * 30)) "$bitmaps/ID_TAKAS_001.bmp" \
       || fail "cell $nx,$ny is tinted before the search reaches it"; }

# Paused: nothing moves. A step forward changes the picture, a step back restores it exactly.
sleep 0.5
screenshot "$E2E_WORK/still.png"
crop() { convert "$1" -crop "600x390+$px+$py" +repage "$2"; }
crop "$shot" "$E2E_WORK/a.png"
crop "$E2E_WORK/still.png" "$E2E_WORK/b.png"
area_equals "$E2E_WORK/a.png" 0 0 "$E2E_WORK/b.png" || fail "the paused replay moved"
xdotool key Right
sleep 0.3
screenshot "$E2E_WORK/forward.png"
crop "$E2E_WORK/forward.png" "$E2E_WORK/c.png"
area_equals "$E2E_WORK/a.png" 0 0 "$E2E_WORK/c.png" && fail "a step forward changed nothing"
xdotool key Left
sleep 0.3
screenshot "$E2E_WORK/back.png"
crop "$E2E_WORK/back.png" "$E2E_WORK/d.png"
area_equals "$E2E_WORK/a.png" 0 0 "$E2E_WORK/d.png" || fail "a step back did not restore the picture"

# Going on: the replay ends with the length message, then the runner runs the route.
xdotool key space
message=$(read_message)
[[ $message == "$(head -n 1 "$E2E_WORK/route.txt")" ]] || fail "message '$message'"
wait_for_arrival "$shot" "${start[@]}"
# The shortest route, dashed in white ringed in black, runs beside the red one.
points=()
while IFS=, read -r x y; do
  for d in 0 4 8 12; do points+=("$((px + x * 30 + 22 + d - 6)),$((py + y * 30 + 22))"); done
done < <(tail -n +2 "$E2E_WORK/route.txt" | head -n 6)
read -r -a colours < <(pixels "$shot" "${points[@]}")
white=0
for colour in "${colours[@]}"; do [[ $colour == "255,255,255" ]] && white=$((white + 1)); done
((${#colours[@]} == ${#points[@]} && white >= 4)) || fail "no white dashes beside the route ($white)"

# The report followed the search: its copy has the lengths --report prints.
activate_window "$report"
sleep 0.3
xdotool key --clearmodifiers ctrl+c
sleep 0.3
copied=$(xclip -o -selection clipboard)
json=$("$route_tool" "$maze" "${start[@]}" "${goal[@]}" --report)
shortest=$(sed -n 's/.*"shortest_length": \([0-9a-z]*\).*/\1/p' <<<"$json")
[[ $(grep '^Shortest route' <<<"$copied") == "Shortest route"$'\t'"$shortest" ]] ||
  fail "report: $(grep '^Shortest route' <<<"$copied")"
mapfile -t lengths < <(grep -o '"route_length": [0-9a-z]*' <<<"$json" | awk '{print $2}')
for row in 0 1 2 3; do
  line=$(sed -n "$((row + 5))p" <<<"$copied")   # after the maze, start, destination and headings
  [[ $(cut -f4 <<<"$line") == "${lengths[$row]}" ]] || fail "report row $row: '$line', expected length ${lengths[$row]}"
done
[[ $(sed -n 8p <<<"$copied" | cut -f1) == yes ]] || fail "the row of the settings in use is not marked"
[[ $(head -n 3 <<<"$copied") == "Maze"$'\t'"generated, seed 7"$'\n'"Start"$'\t'"5"$'\t'"3"$'\n'"Destination"$'\t'"5"$'\t'"7" ]] ||
  fail "the report does not name the maze, start and destination: $(head -n 3 <<<"$copied")"

close_main_window
expect_exit_code 0
echo "search views: passed (paused at step $position, $checked_path cells on the path, $checked_back backed out of)"
