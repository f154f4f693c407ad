#!/usr/bin/env bash
# The real program in a real X server: it starts centred with the grass maze, a click turns a
# cell into a wall, and closing the window ends it with exit code 0.
# Usage: main_window_test.sh PROGRAM BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1
bitmaps=$2

start_desktop
start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.5

read -r fx fy fw fh < <(frame_geometry "$window")
read -r cx cy cw ch < <(client_geometry "$window")
screen_w=1280 screen_h=1024
# Centred: the frame's gaps to the screen edges are equal within the frame's own thickness.
left=$fx right=$((screen_w - fx - fw)) top=$fy bottom=$((screen_h - fy - fh))
tolerance=$(( (fw - cw) + (fh - ch) + 2 ))
across=$((left - right)) down=$((top - bottom))
(( ${across#-} <= tolerance )) || fail "not centred across: left gap $left, right gap $right"
(( ${down#-} <= tolerance )) || fail "not centred down: top gap $top, bottom gap $bottom"

# The picture fills the client area below the menu bar; find its top from the grass.
shot=$E2E_WORK/start.png
screenshot "$shot"
read -r _ picture_top < <(picture_origin "$shot" "$cx" "$cy" "$bitmaps/ID_TAKAS_001.bmp")
for cell in "1 0" "5 3" "19 12"; do
  read -r col row <<<"$cell"
  area_equals "$shot" $((cx + col * 30)) $((picture_top + row * 30)) "$bitmaps/ID_TAKAS_001.bmp" \
    || fail "cell $col,$row does not show the grass texture"
done

# A click turns the cell into a wall.
xdotool mousemove $((cx + 3 * 30 + 12)) $((picture_top + 2 * 30 + 12)) click 1
sleep 0.5
screenshot "$shot"
area_equals "$shot" $((cx + 90)) $((picture_top + 60)) "$bitmaps/ID_SIENA_001.bmp" \
  || fail "the clicked cell does not show the wall texture"
area_equals "$shot" $((cx + 120)) $((picture_top + 60)) "$bitmaps/ID_TAKAS_001.bmp" \
  || fail "the neighbouring cell changed"

close_main_window
expect_exit_code 0
echo "main window: passed"
