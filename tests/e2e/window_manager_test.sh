#!/usr/bin/env bash
# The program as a desktop citizen under a real window manager (openbox), checked through what
# the window manager itself reports (xprop), not through Qt's flags:
# - on a first start (nothing remembered: the test's own configuration folder, or --reset) the
#   main window and each dialog stand where the centring formula puts their framed size, from
#   their first showing; moved and closed, the main window stands where it was left at the next
#   start;
# - the dialogs ask for no minimise or maximise and cannot be resized or maximised;
# - a minimised dialog comes back, active, when its menu item is chosen again;
# - the window's class is the one the desktop file names;
# - a link whose opener fails is reported, one that opens is not;
# - a maze named on the command line opens as File > Open would, and the command line answers
#   --help and --version without a display.
# Usage: window_manager_test.sh PROGRAM DESKTOP_FILE EXAMPLES_FOLDER BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 desktop_file=$2 examples=$3 bitmaps=$4
screen_w=1280 screen_h=1024

# The frame the window manager put round a window: "LEFT RIGHT TOP BOTTOM".
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}

# Checks that a window's frame stands where the centring formula puts it, within one pixel.
expect_centred() {
  local name=$1 id=$2 x y w h l r t b outer_w outer_h want_x want_y dx dy
  read -r x y w h < <(client_geometry "$id")
  read -r l r t b < <(frame_extents "$id")
  [[ -n $b ]] || fail "$name: the window manager reports no frame extents"
  outer_w=$((w + l + r)) outer_h=$((h + t + b))
  want_x=$(((screen_w - outer_w) / 2)) want_y=$(((screen_h - outer_h) / 2))
  dx=$((x - l - want_x)) dy=$((y - t - want_y))
  ((${dx#-} <= 1 && ${dy#-} <= 1)) \
    || fail "$name: frame at $((x - l)),$((y - t)) (outer ${outer_w}x${outer_h}), formula says $want_x,$want_y"
  echo "$name: frame at $((x - l)),$((y - t)), formula $want_x,$want_y"
}

wm_state() { xprop -id "$1" WM_STATE | awk '/window state:/ {print $3}'; }

wait_wm_state() {
  local id=$1 want=$2 i
  for i in $(seq 50); do [[ $(wm_state "$id") == "$want" ]] && return 0; sleep 0.1; done
  fail "window $id is $(wm_state "$id"), expected $want"
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# *//p'; }

# A stand-in for the desktop's link opener: notes the link, then ends as told.
make_opener() {
  mkdir -p "$E2E_WORK/bin"
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/links"\n%s\n' "$E2E_WORK" "$1" >"$E2E_WORK/bin/xdg-open"
  chmod +x "$E2E_WORK/bin/xdg-open"
}

# The command line: help and version need no display; more than one file is refused.
env -u DISPLAY "$program" --help | grep -q '^Usage: .*\[MAZE.txt|LESSON.vlesson\]' || fail "--help"
env -u DISPLAY "$program" --version | grep -q '^Vantrell [0-9]' || fail "--version"

start_desktop
set +e; "$program" one.txt two.txt >/dev/null 2>&1; code=$?; set -e
((code == 1)) || fail "two maze files: exit code $code, expected 1"
make_opener "exit 4"
PATH="$E2E_WORK/bin:$PATH" start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.5
expect_centred "main window" "$window"

class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ -n $class && $class == "$wanted_class" ]] \
  || fail "the window's class is '$class', the desktop file names '$wanted_class'"

# menu, item, title
dialogs=("O 0 Program settings" "O 1 Texture settings" "H 0 About")
for entry in "${dialogs[@]}"; do
  read -r menu item title <<<"$entry"
  choose_menu "$window" "$menu" "$item"
  dialog=$(wait_window "$title")
  sleep 0.5
  expect_centred "$title" "$dialog"

  actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
  for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    [[ $actions != *"_NET_WM_ACTION_$action"* ]] || fail "$title: the window manager allows $action"
  done
  [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "$title: cannot be closed from its frame"
  # What the dialog asks for: the functions and the title-bar buttons, without minimise and
  # maximise (a window manager that honours the request shows neither button).
  read -r flags functions decorations _ < <(xprop -id "$dialog" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
  ((flags & 1 && flags & 2)) || fail "$title: asks nothing of the window manager's functions and buttons"
  ((!(functions & 0x18) && !(decorations & 0x60))) \
    || fail "$title: asks for minimise or maximise (functions $functions, decorations $decorations)"

  # Minimised, it comes back to the front when its item is chosen again.
  xdotool windowminimize --sync "$dialog"
  wait_wm_state "$dialog" Iconic
  xdotool windowmap --sync "$window" 2>/dev/null || true
  wmctrl -i -a "$window"
  choose_menu "$window" "$menu" "$item"
  wait_wm_state "$dialog" Normal
  for i in $(seq 50); do [[ $(active_window) == "$dialog" ]] && break; sleep 0.1; done
  [[ $(printf '%d' "$(active_window)") == $(printf '%d' "$dialog") ]] \
    || fail "$title: not the active window after choosing its item again"
  echo "$title: no maximise, no resize, no minimise asked; comes back when chosen again"
  [[ $title == About ]] || { wmctrl -c "$title"; wait_window_gone "$title"; }
done

# The About box is open: its web link, with an opener that fails.
read -r ax ay _ _ < <(client_geometry "$dialog")
xdotool mousemove $((ax + 20)) $((ay + 196)) click 1
box=$(wait_window "Vantrell")
grep -q '^https\?://' "$E2E_WORK/links" || fail "the opener was not given the web address"
activate_window "$box"
xdotool key Return
wait_window_gone "Vantrell"
echo "a failing link opener is reported"
close_main_window
expect_exit_code 0

# An opener that succeeds: no message.
make_opener "exit 0"
rm -f "$E2E_WORK/links"
PATH="$E2E_WORK/bin:$PATH" start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.3
choose_menu "$window" H 0
dialog=$(wait_window "About")
sleep 0.3
read -r ax ay _ _ < <(client_geometry "$dialog")
xdotool mousemove $((ax + 20)) $((ay + 196)) click 1
for i in $(seq 50); do [[ -s $E2E_WORK/links ]] && break; sleep 0.1; done
[[ -s $E2E_WORK/links ]] || fail "the opener was not started"
sleep 1
xdotool search --onlyvisible --name '^Vantrell$' >/dev/null 2>&1 && fail "a message for a link that opened"
close_main_window
expect_exit_code 0
echo "a link that opens shows no message"

# A maze on the command line: opened at start and straight into choosing a start cell. The
# starts above left a position remembered; --reset makes this one a first start again, centred.
start_program "$program" --reset "$examples/spiral.txt"
window=$(wait_window "Vantrell ")
wait_window "Vantrell" >/dev/null # the prompt for the start cell
sleep 0.3
read -r cx cy _ _ < <(client_geometry "$window")
screenshot "$E2E_WORK/spiral.png"
read -r px py < <(picture_origin "$E2E_WORK/spiral.png" "$cx" "$cy" "$bitmaps/ID_TAKAS_001.bmp")
area_equals "$E2E_WORK/spiral.png" "$px" $((py + 30)) "$bitmaps/ID_SIENA_001.bmp" \
  || fail "the spiral's wall under the top row is not shown"
dismiss_message
expect_centred "main window with a maze" "$window"
close_main_window
expect_exit_code 0
echo "a maze on the command line opens at start"

# Moved and closed, the window stands where it was left at the next start.
start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.5
read -r l r t b < <(frame_extents "$window")
want_x=97 want_y=61
xdotool windowmove --sync "$window" $want_x $want_y 2>/dev/null || xdotool windowmove "$window" $want_x $want_y
sleep 0.5
read -r x y _ _ < <(client_geometry "$window")
left_x=$((x - l)) left_y=$((y - t))
close_main_window
expect_exit_code 0
start_program "$program"
window=$(wait_window "Vantrell ")
sleep 0.5
read -r x y _ _ < <(client_geometry "$window")
read -r l r t b < <(frame_extents "$window")
dx=$((x - l - left_x)) dy=$((y - t - left_y))
((${dx#-} <= 1 && ${dy#-} <= 1)) \
  || fail "the second start: frame at $((x - l)),$((y - t)), left at $left_x,$left_y"
echo "the second start: frame at $((x - l)),$((y - t)), where it was left ($left_x,$left_y)"
close_main_window
expect_exit_code 0
echo "window manager: passed"
