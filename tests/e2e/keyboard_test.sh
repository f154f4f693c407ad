#!/usr/bin/env bash
# A student without a mouse: a maze drawn with the arrows, Space and Shift+arrows, a search whose
# start and destination are picked with Enter, and the last stroke undone with Ctrl+Z, then saved.
# The same maze drawn with the mouse (clicks and drags, the same search, Edit -> Undo) must save
# to the same file, and both searches must report the same length.
# Usage: keyboard_test.sh PROGRAM BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 bitmaps=$2

# Saves the maze with Ctrl+S into FILE, typed into the file dialog.
save_maze() {
  local file=$1 dialog
  xdotool key --clearmodifiers ctrl+s
  dialog=$(wait_window "Save As")
  activate_window "$dialog"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type "$file"
  sleep 0.3
  # Tab leaves the name field, closing any completion it shows, so that Return saves.
  xdotool key Tab Return
  for _ in $(seq 100); do [[ -s $file ]] && break; sleep 0.1; done
  [[ -s $file ]] || fail "nothing was saved into $file"
}

# Keys typed into the main window, one at a time, as a person types them.
keys() {
  local key
  for key in "$@"; do xdotool key "$key"; sleep 0.05; done
  sleep 0.2
}

# Arrows with Shift held down: one stroke.
shift_keys() {
  xdotool keydown Shift_L
  sleep 0.05
  keys "$@"
  xdotool keyup Shift_L
  sleep 0.2
}

# The middle of cell (column, row) on the screen.
cell_x() { echo $((PX + $1 * 30 + 15)); }
cell_y() { echo $((PY + $1 * 30 + 15)); }

# A drag of the mouse through the centres of the given cells, given as X,Y each.
drag_through() {
  local first=$1 cell
  shift
  xdotool mousemove "$(cell_x "${first%,*}")" "$(cell_y "${first#*,}")" mousedown 1
  sleep 0.1
  for cell in "$@"; do
    xdotool mousemove "$(cell_x "${cell%,*}")" "$(cell_y "${cell#*,}")"
    sleep 0.1
  done
  xdotool mouseup 1
  sleep 0.2
}

start_desktop

# ---- With the keyboard alone ----
start_main_window "$program" "$bitmaps"
activate_window "$WINDOW"
sleep 0.2
shot=$E2E_WORK/cursor.png
screenshot "$shot"
[[ $(pixel "$shot" "$PX" "$PY") != "0,0,0" ]] || fail "the cursor shows before the keyboard was used"
# Tab into the picture: the cursor shows on the top-left cell, a dark frame with a light one inside.
keys Tab
screenshot "$shot"
[[ $(pixels "$shot" "$PX,$PY" "$((PX + 2)),$((PY + 2))" "$((PX + 15)),$((PY + 15))") \
  == "0,0,0 255,255,255 $(pixel "$bitmaps/ID_TAKAS_001.bmp" 15 15) " ]] \
  || fail "no cell cursor on the top-left cell after Tab"

keys Right Down space              # a wall on (1,1)
keys Right                         # on (2,1)
shift_keys Right Right Down        # one stroke: (2,1) (3,1) (4,1) (4,2)
keys Down Down                     # on (4,4)
shift_keys Left Left               # another: (4,4) (3,4) (2,4)

choose_menu "$WINDOW" M 0
dismiss_message
activate_window "$WINDOW"
sleep 0.2
keys Up Up Up Up Left Left Return  # the start on (0,0)
dismiss_message
activate_window "$WINDOW"
sleep 0.2
keys Right Right Right Right Right Down Down Down Down Down Return # the destination on (5,5)
keyboard_length=$(read_message)
[[ $keyboard_length == "The path length to the destination = "* ]] || fail "keyboard search: $keyboard_length"

activate_window "$WINDOW"
sleep 0.2
keys ctrl+z                        # the second stroke goes
keyboard_maze=$E2E_WORK/keyboard.txt
save_maze "$keyboard_maze"

# Alt+V opens the View menu and Escape closes it, the menu bar keeping the keys: Ctrl+O still
# opens a maze (with a second action on those keys, neither would act).
activate_window "$WINDOW"
sleep 0.3
xdotool key alt+v
sleep 0.4
xdotool key Escape
sleep 0.3
xdotool key ctrl+o
open_dialog=$(wait_window "Open")
activate_window "$open_dialog"
sleep 0.3
xdotool key Escape
wait_window_gone "Open"
close_main_window
expect_exit_code 0

# ---- The same with the mouse ----
start_main_window "$program" "$bitmaps"
click_cell 1 1
drag_through 2,1 3,1 4,1 4,2
drag_through 4,4 3,4 2,4
choose_menu "$WINDOW" M 0
dismiss_message
click_cell 0 0
dismiss_message
click_cell 5 5
mouse_length=$(read_message)
choose_menu "$WINDOW" E 0           # Edit -> Undo
sleep 0.3
mouse_maze=$E2E_WORK/mouse.txt
save_maze "$mouse_maze"
close_main_window
expect_exit_code 0

[[ $keyboard_length == "$mouse_length" ]] || fail "lengths differ: '$keyboard_length' and '$mouse_length'"
cmp -s "$keyboard_maze" "$mouse_maze" || {
  diff "$keyboard_maze" "$mouse_maze" >&2 || true
  fail "the maze drawn with the keyboard is saved otherwise than the one drawn with the mouse"
}
# The file holds the maze as drawn: the first stroke stays, the second is undone.
mapfile -t rows < <(tail -n +2 "$keyboard_maze" | tr -d '\r')
IFS=, read -r -a row1 <<<"${rows[1]}"
IFS=, read -r -a row4 <<<"${rows[4]}"
[[ "${row1[1]}${row1[2]}${row1[3]}${row1[4]} ${row4[2]}${row4[3]}${row4[4]}" == "1111 000" ]] \
  || fail "the saved maze is not the one drawn: row 1 '${rows[1]}', row 4 '${rows[4]}'"
echo "keyboard: passed ($keyboard_length)"
