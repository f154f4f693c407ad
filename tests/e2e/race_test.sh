#!/usr/bin/env bash
# A class races the four methods on examples/labyrinth.txt, from 4,13 to 20,0: after the search,
# View -> Race the methods opens a window that fits the 1280 x 1024 screen. Paused with its own
# keys and stepped back to its start, then forwards to race step 60, where greedy best-first, A*
# and the depth-first search have drawn their routes in red and breadth-first still searches; a
# step back changes the window and a step forwards again shows exactly what it showed. End runs the
# race to its end, where breadth-first's route is drawn too.
# Usage: race_test.sh PROGRAM EXAMPLES BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 examples=$2 bitmaps=$3

start_desktop
start_main_window_with_maze "$program" "$bitmaps" "$examples/labyrinth.txt"
window=$WINDOW
choose_menu "$window" M 0 && dismiss_message
click_cell 4 13 && dismiss_message
click_cell 20 0 && dismiss_message
choose_menu "$window" V 4           # Race the methods (the replay's items are disabled and skipped)
race=$(wait_window "Race the methods")
sleep 0.5
read -r rx ry rw rh < <(frame_geometry "$race")
((rx >= 0 && ry >= 0 && rx + rw <= 1280 && ry + rh <= 1024)) \
  || fail "the race window ($rw x $rh at $rx,$ry) does not fit the 1280 x 1024 screen"

activate_window "$race"
sleep 0.2
xdotool key space                   # pause, then back to the start
sleep 0.3
xdotool key --delay 20 $(printf 'Left %.0s' $(seq 120))
sleep 0.3
# The race window as it shows now, and how many of its pixels are the routes' red.
shot() { sleep 0.5; import -window "$race" "$E2E_WORK/$1.png"; }
red_pixels() {
  convert "$E2E_WORK/$1.png" -fuzz 4% -fill black +opaque red -fill white -opaque red \
    -format '%[fx:round(mean*w*h)]' info:
}
shot start
before=$(red_pixels start)
((before == 0)) || fail "$before red pixels before the race has begun"

xdotool key --delay 20 $(printf 'Right %.0s' $(seq 60))
shot step60
routes=$(($(red_pixels step60) - before))
((routes > 300)) || fail "at race step 60 three routes should be drawn in red; $routes red pixels"
xdotool key Left
shot step59
same=$(compare -metric AE "$E2E_WORK/step60.png" "$E2E_WORK/step59.png" null: 2>&1 || true)
[[ $same != 0 ]] || fail "a step back changed nothing in the race window"
xdotool key Right
shot again60
same=$(compare -metric AE "$E2E_WORK/step60.png" "$E2E_WORK/again60.png" null: 2>&1 || true)
[[ $same == 0 ]] || fail "back and forwards again, $same pixels of the race window differ from race step 60"

xdotool key End
shot end
ended=$(($(red_pixels end) - before))
((ended > routes + 100)) || fail "at the race's end breadth-first's route is not drawn as well ($ended red pixels)"
close_main_window
echo "race window: ${rw}x${rh}; red pixels at the start: $before, more at step 60: $routes, at the end: $ended"
