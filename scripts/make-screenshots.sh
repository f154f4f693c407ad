#!/usr/bin/env bash
# Makes the screenshots in docs/ by running the real program under Xvfb with openbox:
# the main window mid-run and after the arrival, the three dialogs, a replayed search half-way,
# the shortest route beside the red one, the search report, and the steps window beside the main
# window in the labyrinth's first dead end, with the cells numbered, a breadth-first search of
# the labyrinth replayed half-way, a question of Predict the search waiting for its answer, and a
# worksheet with its answer key as vantrell-maze prints them, and the five methods raced side by
# side on the labyrinth, and the routes of the methods on a lesson with terrain.
# Usage: scripts/make-screenshots.sh [PROGRAM]   (default: build/release/app/vantrell)
cd "$(dirname "$0")/.."
source tests/e2e/lib.sh
program=$(realpath "${1:-build/release/app/vantrell}")
bitmaps=resources/bitmaps
docs=$PWD/docs

start_desktop
start_main_window "$program" "$bitmaps"
window=$WINDOW px=$PX py=$PY

# A small labyrinth to run through.
for cell in "4 0" "4 1" "4 2" "4 3" "4 4" "4 5" "8 2" "8 3" "8 4" "8 5" "8 6" "8 7" "8 8" \
            "1 7" "2 7" "3 7" "4 7" "5 7" "12 0" "12 1" "12 2" "12 3" "12 4" "12 5" "12 6" \
            "9 10" "10 10" "11 10" "12 10" "13 10" "14 10" "16 3" "16 4" "16 5" "16 6" "16 7" "16 8" "16 9"; do
  click_cell $cell
done

frame_of() { xwininfo -id "$1" -children | awk '/Parent window id/ {print $4}'; }
shoot() { import -window "$(frame_of "$1")" "$docs/$2"; echo "docs/$2"; }

choose_menu "$window" M 0 && dismiss_message
click_cell 1 1 && dismiss_message
click_cell 18 11 && dismiss_message
sleep 3
shoot "$window" screenshot-running.png
# The arrival draws the red disc on the start cell.
wait_for_arrival "$E2E_WORK/now.png" 1 1
sleep 1
shoot "$window" screenshot-arrived.png

for entry in "O 0 Program settings screenshot-settings.png" "O 1 Texture settings screenshot-textures.png" \
             "H 0 About screenshot-about.png"; do
  read -r menu item rest <<<"$entry"
  file=${rest##* } title=${rest% *}
  choose_menu "$window" "$menu" "$item"
  dialog=$(wait_window "$title")
  sleep 0.8
  shoot "$dialog" "$file"
  xdotool key --clearmodifiers alt+F4
  wait_window_gone "$title"
done

# Watching and comparing searches, in a generated maze with loops.
generate_maze "$window" 3 25
choose_menu "$window" V 0          # Show the search
choose_menu "$window" V 1          # Show the shortest route
choose_menu "$window" M 0 && dismiss_message
click_cell 1 1 && dismiss_message
click_cell 19 1
sleep 9
shoot "$window" screenshot-replay.png
activate_window "$window"
xdotool key End && dismiss_message
choose_menu "$window" M 0 && dismiss_message
click_cell 1 1 && dismiss_message
click_cell 11 11
xdotool key End && dismiss_message
wait_for_arrival "$E2E_WORK/now.png" 1 1
sleep 1
shoot "$window" screenshot-shortest.png
choose_menu "$window" V 2          # Search report, of the last search
report=$(wait_window "Search report")
sleep 0.8
shoot "$report" screenshot-report.png
close_main_window

# Explaining the search: examples/labyrinth.txt in the plain order, paused in its first dead end.
start_main_window_with_maze "$program" "$bitmaps" "$PWD/examples/labyrinth.txt"
window=$WINDOW
switch_distance_ordering "$window"   # off
choose_menu "$window" V 0          # Show the search
choose_menu "$window" V 3          # Search steps
steps=$(wait_window "Search steps")
choose_menu "$window" V 4          # Number the cells

# The search from the top-left corner to the bottom-right one, paused at a step and shot beside
# the steps window, then run to its end. Usage: shoot_labyrinth_at STEP FILE
shoot_labyrinth_at() {
  choose_menu "$window" M 0 && dismiss_message
  click_cell 0 0 && dismiss_message
  click_cell 20 13
  activate_window "$steps"
  xdotool key space
  sleep 0.3
  xdotool key --delay 20 $(printf 'Left %.0s' $(seq 40)) $(printf 'Right %.0s' $(seq $(($1 - 1))))
  sleep 1
  shoot_side_by_side "$window" "$steps" "$docs/$2"
  echo "docs/$2"
  xdotool key End && dismiss_message
}

shoot_labyrinth_at 79 screenshot-steps.png
choose_menu "$window" M 1
# Options -> Search method -> Breadth-first, paused half-way.
choose_menu "$window" O 2 && sleep 0.3 && xdotool key Down Return
shoot_labyrinth_at 151 screenshot-breadth-first.png
close_main_window

# Predicting the search: a generated maze with loops, the first question waiting for its answer,
# its candidates outlined and one of them outlined by the arrow keys.
start_main_window "$program" "$bitmaps"
window=$WINDOW
generate_maze "$window" 21 15
choose_menu "$window" V 6          # Predict the search
choose_menu "$window" M 0 && dismiss_message
click_cell 1 1 && dismiss_message
click_cell 19 1
sleep 3
xdotool mousemove 0 0 key Down
sleep 0.5
shoot "$window" screenshot-predict.png
xdotool key End
read_message >/dev/null   # the score
read_message >/dev/null   # the length
close_main_window

# A worksheet and its answer key.
maze_tool=$(dirname "$program")/../tools/maze/vantrell-maze
"$maze_tool" 21 14 --seed 15 --loops 10 --open 20 --start 1,1 --goal 19,11 --worksheet "$E2E_WORK/sheet.pdf" --answers
pdftoppm -png -r 60 "$E2E_WORK/sheet.pdf" "$E2E_WORK/sheet"
cp "$E2E_WORK/sheet-1.png" "$docs/worksheet.png"
cp "$E2E_WORK/sheet-2.png" "$docs/worksheet-answers.png"
echo docs/worksheet.png docs/worksheet-answers.png

# Racing the methods: the labyrinth from 4,13 to 20,0, paused at race step 60, when greedy
# best-first, A* and the depth-first search have arrived and breadth-first and uniform cost still search. On a
# screen with room for the five panels at actual size.
E2E_SCREEN=1600x1200x24 start_desktop
start_main_window_with_maze "$program" "$bitmaps" "$PWD/examples/labyrinth.txt"
window=$WINDOW
choose_menu "$window" M 0 && dismiss_message
click_cell 4 13 && dismiss_message
click_cell 20 0 && dismiss_message
choose_menu "$window" V 4          # Race the methods (the replay's items are disabled and skipped)
race=$(wait_window "Race the methods")
activate_window "$race"
xdotool key space
sleep 0.3
xdotool key --delay 20 $(printf 'Left %.0s' $(seq 120)) $(printf 'Right %.0s' $(seq 60))
sleep 1
shoot "$race" screenshot-race.png
close_main_window

# Terrain and the routes: examples/water-band.vlesson, the labyrinth with a band of water across
# the direct way, its methods raced to the end: breadth-first through the water, uniform cost and
# A* round it.
start_program "$program" "$PWD/examples/water-band.vlesson"
window=$(wait_window "Water across the way – Vantrell ")
WINDOW=$window
dismiss_message                    # the lesson's own search
choose_menu "$window" V 4          # Race the methods
race=$(wait_window "Race the methods")
activate_window "$race"
xdotool key End
sleep 1
shoot "$race" screenshot-terrain.png
close_main_window
