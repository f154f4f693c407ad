#!/usr/bin/env bash
# Each dialog opened from the main window's menu with the keyboard: its title, its client size,
# a screenshot, and closing it with its own button, while the main window stays usable; then
# closing the main window with a dialog still open ends the program with exit code 0.
# Usage: dialogs_test.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

start_desktop
start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.5

# menu, item, title, client width, client height, button centre in the client area
dialogs=(
  "2 0 Program settings 299 238 248 205"
  "2 1 Texture settings 231 326 168 300"
  "3 0 About 353 250 288 220"
)
for entry in "${dialogs[@]}"; do
  read -r menu item rest <<<"$entry"
  read -r -a words <<<"$rest"
  count=${#words[@]}
  title="${words[*]:0:count-4}"
  want_w=${words[count-4]} want_h=${words[count-3]} button_x=${words[count-2]} button_y=${words[count-1]}

  choose_menu "$window" "$menu" "$item"
  dialog=$(wait_window "$title")
  sleep 0.5
  read -r x y w h < <(client_geometry "$dialog")
  [[ $w == "$want_w" && $h == "$want_h" ]] || fail "$title: client area ${w}x${h}, expected ${want_w}x${want_h}"
  import -window "$dialog" "$E2E_WORK/$title.png" || fail "$title: no screenshot"
  [[ $(identify -format '%wx%h' "$E2E_WORK/$title.png") == "${want_w}x${want_h}" ]] \
    || fail "$title: the screenshot has the wrong size"
  xdotool mousemove $((x + button_x)) $((y + button_y)) click 1
  wait_window_gone "$title"
done

# Closing the main window ends the program even while a dialog is open.
choose_menu "$window" 3 0
wait_window "About" >/dev/null
wmctrl -c "Vantrell "
expect_exit_code 0
echo "dialogs: passed"
