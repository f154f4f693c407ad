#!/usr/bin/env bash
# A teacher paints terrain: the keys 5 and 3 choose water and sand from Edit -> Terrain, a click
# lays water, a drag a line of sand over a wall, Edit -> Terrain -> Mud chosen through the menu
# paints mud; each cell shows its ground's tile, and the legend of the grounds stands over the
# maze. Saving a maze file says that only lessons keep the terrain; Ctrl+Z takes the strokes back
# one by one, and the legend goes with the last ground.
# Usage: terrain_test.sh PROGRAM BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 bitmaps=$2

start_desktop
start_main_window "$program" "$bitmaps"
window=$WINDOW
cell_shows() { area_equals "$1" $((PX + $2 * 30)) $((PY + $3 * 30)) "$bitmaps/$4.bmp"; }

click_cell 6 2                       # the first brush is Wall: a wall
xdotool key 5                        # Water
click_cell 2 2
xdotool key 3                        # Sand, dragged across the wall
xdotool mousemove $((PX + 4 * 30 + 15)) $((PY + 2 * 30 + 15)) mousedown 1
sleep 0.1
xdotool mousemove $((PX + 6 * 30 + 15)) $((PY + 2 * 30 + 15))
sleep 0.1
xdotool mousemove $((PX + 8 * 30 + 15)) $((PY + 2 * 30 + 15)) mouseup 1
sleep 0.3
choose_menu "$window" E 1            # Edit -> Terrain opens (Undo first, Redo disabled)
sleep 0.3
xdotool key m                        # its item Mud, by its underlined letter
sleep 0.3
click_cell 3 5
sleep 0.3

shot=$E2E_WORK/painted.png
screenshot "$shot"
cell_shows "$shot" 2 2 ID_DIRVA_005 || fail "the water cell does not show water"
for x in 4 5 6 7 8; do
  cell_shows "$shot" "$x" 2 ID_DIRVA_002 || fail "cell $x,2 of the drag does not show sand"
done
cell_shows "$shot" 3 5 ID_DIRVA_003 || fail "the mud cell does not show mud"
cell_shows "$shot" 1 1 ID_TAKAS_001 || fail "a cell left alone is no longer grass"
# The legend: each ground's swatch, a piece of its tile's middle, somewhere on the picture.
convert "$bitmaps/ID_DIRVA_005.bmp" -crop 8x8+10+10 +repage "$E2E_WORK/water-swatch.png"
# It stands in the corner where it covers fewest pathways: on this maze of grass the lower right
# of the part shown, looked for there, away from the painted cells.
corner() { convert "$1" -crop 340x240+$((PX + 300))+$((PY + 200)) +repage "$E2E_WORK/corner.png"; echo "$E2E_WORK/corner.png"; }
find_picture "$(corner "$shot")" "$E2E_WORK/water-swatch.png" >/dev/null || fail "no legend shows the water"

# File -> Save: the maze file is written, and the message says where the terrain is kept.
saved=$E2E_WORK/wet.txt
xdotool key --clearmodifiers ctrl+s
dialog=$(wait_window "Save As")
activate_window "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type "$saved"
sleep 0.3
xdotool key Tab Return
said=$(read_message)
[[ $said == *"The terrain is kept only in lessons"* ]] || fail "saving the maze file said '$said'"
[[ -s $saved ]] || fail "the maze file was not saved"

# Ctrl+Z: the mud, the sand (the wall comes back), the water.
activate_window "$window"
for _ in 1 2 3; do xdotool key ctrl+z; sleep 0.3; done
screenshot "$shot"
cell_shows "$shot" 3 5 ID_TAKAS_001 || fail "Undo left the mud"
cell_shows "$shot" 6 2 ID_SIENA_001 || fail "Undo did not bring the wall back under the sand"
cell_shows "$shot" 5 2 ID_TAKAS_001 || fail "Undo left the sand"
cell_shows "$shot" 2 2 ID_TAKAS_001 || fail "Undo left the water"
! find_picture "$(corner "$shot")" "$E2E_WORK/water-swatch.png" >/dev/null || fail "the legend stays without terrain"

close_main_window
expect_exit_code 0
echo "terrain: passed"
