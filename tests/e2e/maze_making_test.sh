#!/usr/bin/env bash
# A teacher makes a maze for a worksheet: File -> Generate maze with a chosen seed, a search
# across it, then File -> Export picture. The generated maze must be the one vantrell-maze prints
# for the same seed, the runner must arrive, and the exported picture must show the maze with the
# red route and without the sprites, at the maze's own size.
# Usage: maze_making_test.sh PROGRAM MAZE_TOOL ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 maze_tool=$2 route_tool=$3 bitmaps=$4

# File -> Generate maze: the size proposed is the search region; type the seed and the shares the
# dialog proposes, and press Enter. The same maze from vantrell-maze is in MAZE.
start_with_generated_maze "$program" "$bitmaps" "$maze_tool" 7 0 20
window=$WINDOW px=$PX py=$PY maze=$MAZE

shot=$E2E_WORK/generated.png
screenshot "$shot"
mapfile -t rows < <(tail -n +2 "$maze" | tr -d '\r')
# The window shows 627 x 416 pixels of the picture: columns 0..19 and rows 0..12 whole. The
# expected picture of those cells is put together from the tiles, row by row.
row_pictures=()
for ((y = 0; y < 13; y++)); do
  IFS=, read -r -a cells <<<"${rows[$y]}"
  row_pictures+=('(')
  for ((x = 0; x < 20; x++)); do
    if [[ ${cells[$x]} == 1 ]]; then row_pictures+=("$bitmaps/ID_SIENA_001.bmp"); else row_pictures+=("$bitmaps/ID_TAKAS_001.bmp"); fi
  done
  row_pictures+=(+append ')')
done
convert "${row_pictures[@]}" -append "$E2E_WORK/expected.png"
area_equals "$shot" "$px" "$py" "$E2E_WORK/expected.png" \
  || fail "the window does not show the maze vantrell-maze makes from the same seed"

# A search from the top-left room to one in the first column, across open spaces where loop
# elimination cuts detours.
choose_menu "$window" M 0
dismiss_message
click_cell 1 1
dismiss_message
click_cell 1 11
dismiss_message
mapfile -t route < <("$route_tool" "$maze" 1 1 1 11)
[[ ${route[0]} == "The path length to the destination = "* ]] || fail "route tool: ${route[0]}"
# The arrival draws the red disc on the start cell.
wait_for_arrival "$shot" 1 1

# File -> Export picture, into a file typed in the dialog.
exported=$E2E_WORK/worksheet.png
choose_menu "$window" F 4
sleep 1
xdotool key ctrl+a
xdotool type "$exported"
xdotool key Return
for _ in $(seq 50); do [[ -s $exported ]] && break; sleep 0.1; done
[[ -s $exported ]] || fail "no picture was exported"
# The maze's own part of the picture: 21 x 14 cells of 30 pixels, without the blank band.
[[ $(identify -format '%wx%h' "$exported") == 630x420 ]] || fail "the picture is $(identify -format '%wx%h' "$exported"), not 630x420"
for ((i = 1; i < ${#route[@]}; i++)); do
  IFS=, read -r x y <<<"${route[$i]}"
  [[ $(pixel "$exported" $((x * 30 + 15)) $((y * 30 + 15))) == "255,0,0" ]] \
    || fail "route point $x,$y is not red in the picture"
done
# No carrot or spinner on the destination: the cell's corner shows the pathway tile.
convert "$exported" -crop 30x30+$((1 * 30))+$((11 * 30)) +repage "$E2E_WORK/goal.png"
[[ $(pixel "$E2E_WORK/goal.png" 1 1) == $(pixel "$bitmaps/ID_TAKAS_001.bmp" 1 1) ]] \
  || fail "the destination cell holds a sprite"
area_equals "$exported" 0 0 "$bitmaps/ID_SIENA_001.bmp" || fail "the border is no wall in the picture"

close_main_window
expect_exit_code 0
echo "maze making: passed (${#route[@]} route points)"
