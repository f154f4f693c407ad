#!/usr/bin/env bash
# Each dialog opened from the main window's menu with the keyboard: its title, its client size,
# a screenshot, and closing it with its own button, while the main window stays usable; then
# closing the main window with a dialog still open ends the program with exit code 0.
# The texture dialog must show its thumbnails and the chosen textures, the About box its logo.
# Usage: dialogs_test.sh PROGRAM BITMAP_FOLDER LOGO
source "$(dirname "$0")/lib.sh"
program=$1 bitmaps=$2 logo=$3

# The texture dialog: the nine wall thumbnails of the first page, three to a row, and below the
# pages the chosen pathway and wall textures (both texture 1 at start).
check_texture_dialog() {
  local shot=$1 x0 y0 n
  # Where the page's first thumbnail lands depends on the style's tab bar; look for it.
  convert "$shot" -crop 80x110+20+0 +repage "$E2E_WORK/pages.png"
  read -r x0 y0 < <(find_picture "$E2E_WORK/pages.png" "$bitmaps/ID_SIENA_001.bmp")     || fail "Texture settings: the first wall thumbnail is not shown"
  x0=$((x0 + 20))
  for n in 1 2 3 4 5 6 7 8 9; do
    area_equals "$shot" $((x0 + (n - 1) % 3 * 56)) $((y0 + (n - 1) / 3 * 48)) \
      "$bitmaps/ID_SIENA_00$n.bmp" || fail "Texture settings: wall thumbnail $n is not shown"
  done
  area_equals "$shot" 40 233 "$bitmaps/ID_TAKAS_001.bmp" \
    || fail "Texture settings: the chosen pathway texture is not shown"
  area_equals "$shot" 152 233 "$bitmaps/ID_SIENA_001.bmp" \
    || fail "Texture settings: the chosen wall texture is not shown"
}

# The About box: the logo at its place, its background colour (that of its bottom-left pixel)
# replaced by the dialog's own.
check_about_box() {
  local shot=$1 height background
  height=$(identify -format '%h' "$logo")
  background=$(pixel "$shot" 8 $((112 + height - 1)))
  convert "$logo" -fill "rgb($background)" -opaque "$(convert "$logo" -format \
    '%[pixel:p{0,'$((height - 1))'}]' info:)" -type TrueColor "$E2E_WORK/logo-on-dialog.png"
  area_equals "$shot" 8 112 "$E2E_WORK/logo-on-dialog.png" || fail "About: the logo is not shown"
}

start_desktop
start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.5

# menu, item, title, client width, client height, button centre in the client area
dialogs=(
  "O 0 Program settings 299 238 248 205"
  "O 1 Texture settings 231 326 168 300"
  "H 0 About 353 250 288 220"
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
  case $title in
    "Texture settings") check_texture_dialog "$E2E_WORK/$title.png" ;;
    About) check_about_box "$E2E_WORK/$title.png" ;;
  esac
  xdotool mousemove $((x + button_x)) $((y + button_y)) click 1
  wait_window_gone "$title"
done

# Closing the main window ends the program even while a dialog is open.
choose_menu "$window" H 0
wait_window "About" >/dev/null
close_main_window
expect_exit_code 0
echo "dialogs: passed"
