# Shared helpers of the end-to-end tests: a private X server with a window manager, the real
# program, and checks on screenshots. Source it from a test script.
set -euo pipefail

E2E_WORK=$(mktemp -d)
# The program remembers its settings in the user's configuration folder: each test starts from a
# folder of its own, empty, as on a first start.
export XDG_CONFIG_HOME=$E2E_WORK/config
E2E_PIDS=()
# Each test keeps its own failure screenshot, so that tests running side by side keep theirs.
E2E_FAILURE_SHOT=${E2E_FAILURE_SHOT:-${TMPDIR:-/tmp}/vantrell-e2e-$(basename "$0" .sh)-failure.png}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -s $E2E_WORK/program.log ]]; then
    echo "--- the program's output (last lines) ---" >&2
    tail -n 40 "$E2E_WORK/program.log" >&2
  fi
  [[ -n ${DISPLAY:-} ]] && import -window root "$E2E_WORK/failure.png" 2>/dev/null \
    && cp "$E2E_WORK/failure.png" "$E2E_FAILURE_SHOT" && echo "screenshot: $E2E_FAILURE_SHOT" >&2
  exit 1
}

# Starts Xvfb on a free display (it picks one itself) and openbox on it; its screen is 1280x1024x24
# unless E2E_SCREEN says otherwise. On a busy machine, with
# other tests starting their own X servers at the same moment, a start now and then fails with
# openbox unable to reach the display; then both are stopped and started afresh, up to three times.
start_desktop() {
  local attempt
  for attempt in 1 2 3; do
    try_start_desktop "$attempt" && { unset QT_QPA_PLATFORM; return 0; }
    echo "start_desktop: attempt $attempt failed; X server and window manager logs follow" >&2
    cat "$E2E_WORK/xvfb-$attempt.log" "$E2E_WORK/openbox-$attempt.log" >&2 2>/dev/null || true
  done
  fail "the X server and openbox did not start"
}

# One attempt of start_desktop; false when it failed (its servers are stopped then).
try_start_desktop() {
  local attempt=$1 i
  local fd_file="$E2E_WORK/display-$attempt"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fd_file" 2>"$E2E_WORK/xvfb-$attempt.log" &
  local xvfb=$!
  E2E_PIDS+=("$xvfb")
  for i in $(seq 300); do [[ -s $fd_file ]] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
  if [[ ! -s $fd_file ]]; then
    kill "$xvfb" 2>/dev/null || true
    return 1
  fi
  export DISPLAY=":$(tr -d '\n' <"$fd_file")"
  openbox --sm-disable >"$E2E_WORK/openbox-$attempt.log" 2>&1 &
  local openbox=$!
  E2E_PIDS+=("$openbox")
  # A busy machine can take a while; give the window manager up to half a minute, unless it has
  # already given up.
  for i in $(seq 300); do
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$openbox" 2>/dev/null || break
    sleep 0.1
  done
  wmctrl -m >/dev/null 2>&1 && return 0
  kill "$openbox" "$xvfb" 2>/dev/null || true
  return 1
}

# Starts the program; its pid is in PROGRAM_PID.
start_program() {
  "$@" >"$E2E_WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
}

# Waits for a window with exactly this title and prints its id.
wait_window() {
  local title=$1 i id
  for i in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$title'"
}

# Makes the window the active one and waits until it is, for a few seconds at the most: a window
# manager under load may take its time, and one that never obliges must not stop the test.
activate_window() {
  timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null || true
}

# Waits until no visible window has this title.
wait_window_gone() {
  local title=$1 i
  for i in $(seq 100); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$title' is still open"
}

# Prints "X Y WIDTH HEIGHT" of a window's client area on the screen.
client_geometry() {
  local info x y w h
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  echo "$x $y $w $h"
}

# Prints "X Y WIDTH HEIGHT" of the window with its frame (what the window manager placed).
frame_geometry() {
  local frame
  frame=$(xwininfo -id "$1" -children | awk '/Parent window id/ {print $4}')
  # openbox reparents the client into its frame window
  [[ -n $frame && $frame != "0x0" ]] || frame=$1
  client_geometry "$frame"
}

screenshot() { import -window root "$1"; }

# The colour of one screen pixel of a screenshot, as "R,G,B".
pixel() {
  convert "$1" -format "$(colour_format "$2" "$3")" info:
}

# The ImageMagick format that prints the colour of pixel X,Y as "R,G,B".
colour_format() {
  echo "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]"
}

# The colours of several screen pixels of a screenshot, given as X,Y each, printed as "R,G,B"
# words on one line, in the same order.
pixels() {
  local shot=$1 format="" point
  shift
  for point in "$@"; do
    format+="$(colour_format "${point%,*}" "${point#*,}") "
  done
  convert "$shot" -format "$format" info:
  echo
}

# The sizes of the committed pictures compared so far, "WIDTHxHEIGHT" by file: they do not change
# while a test runs, unlike the pictures it makes in its own folder.
declare -A E2E_PICTURE_SIZES=()

# True when the WIDTHxHEIGHT area of a screenshot at X,Y equals the picture file pixel for pixel.
area_equals() {
  local shot=$1 x=$2 y=$3 picture=$4 size diff
  size=${E2E_PICTURE_SIZES[$picture]:-}
  if [[ -z $size ]]; then
    size=$(identify -format '%wx%h' "$picture")
    [[ $picture == "$E2E_WORK"/* ]] || E2E_PICTURE_SIZES[$picture]=$size
  fi
  diff=$(convert "$shot" -crop "${size}+${x}+${y}" +repage "$picture" -compose difference \
    -composite -format '%[fx:maxima.r+maxima.g+maxima.b]' info: 2>/dev/null)
  [[ $diff == 0 ]]
}

# Prints "X Y" where the picture file shows within the image file pixel for pixel; fails
# (returns non-zero) when it is nowhere there.
find_picture() {
  local found
  found=$(compare -metric AE -subimage-search "$1" "$2" null: 2>&1) || return 1
  [[ $found == "0 @ "* ]] || return 1
  found=${found#0 @ }
  echo "${found%%,*} ${found#*,}"
}

# Waits for the program to end and checks its exit code.
expect_exit_code() {
  local want=$1 i code
  for i in $(seq 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end"
  set +e; wait "$PROGRAM_PID"; code=$?; set -e
  [[ $code == "$want" ]] || fail "exit code $code, expected $want"
}

# Closes the main window as a desktop would (its close button, through the window manager).
# When the maze was changed since it was last saved, the program asks whether to save it: the
# answer is "Don't save", its underlined letter D.
close_main_window() {
  local i box
  wmctrl -c "Vantrell "
  for i in $(seq 50); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || return 0
    box=$(xdotool search --onlyvisible --name "^Vantrell\$" 2>/dev/null | head -n 1 || true)
    if [[ -n $box ]]; then
      activate_window "$box"
      sleep 0.2
      xdotool key alt+d
      return 0
    fi
    sleep 0.1
  done
}

# Chooses an item of the main window's menu bar with the keyboard, as a person without a mouse
# would: Alt and the menu's underlined letter open it on its first item, Down walks to the item
# (past separators and disabled items), Return chooses it.
# Usage: choose_menu WINDOW LETTER ITEM_INDEX (F File, E Edit, M Mode, O Options, V View, H Help;
# the item counted from 0 among those that can be chosen)
choose_menu() {
  local window=$1 letter=$2 item=$3 i
  timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null \
    || timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.2
  xdotool key --clearmodifiers "alt+${letter,,}"
  sleep 0.3
  for ((i = 0; i < item; i++)); do xdotool key Down; sleep 0.05; done
  xdotool key Return
}

# Waits for the program's message box and closes it with the keyboard.
dismiss_message() {
  local box
  box=$(wait_window "Vantrell")
  activate_window "$box"
  sleep 0.2
  xdotool key Return
  wait_window_gone "Vantrell"
}

# Waits for the program's message box, copies its text with Ctrl+C, closes the box with the
# keyboard and prints the text.
read_message() {
  local box text i
  box=$(wait_window "Vantrell")
  activate_window "$box"
  sleep 0.2
  printf '' | xclip -selection clipboard # nothing copied before passes for the box's text
  for i in $(seq 20); do
    xdotool key --clearmodifiers ctrl+c
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ -n $text ]] && break
    sleep 0.2
  done
  [[ -n $text ]] || fail "cannot read the message box's text"
  xdotool key Return
  # This box goes; another may follow at once under the same title.
  for i in $(seq 101); do
    ((i <= 100)) || fail "the message box '$text' is still open"
    xdotool search --onlyvisible --name "^Vantrell\$" 2>/dev/null | grep -qx "$box" || break
    sleep 0.1
  done
  printf '%s\n' "$text"
}

# Prints the pixels of a picture file as text, a line of "R G B ..." numbers for each row; with a
# WIDTHxHEIGHT+X+Y geometry, only that part of it.
pixel_rows() {
  convert "$1" ${2:+-crop "$2" +repage} -depth 8 -compress none ppm:- | awk '
    { for (i = 1; i <= NF; i++) word[n++] = $i }
    END {  # word 0 is "P3", then the width, the height and the largest value
      k = 4
      for (y = 0; y < word[2]; y++) {
        row = ""
        for (x = 0; x < 3 * word[1]; x++) row = row " " word[k++]
        print row
      }
    }'
}

# Finds where the maze picture starts inside the client area: the first row, at most 60 pixels
# down (below the menu bar), from which the bitmap shows pixel for pixel.
picture_origin() {
  local shot=$1 cx=$2 cy=$3 bitmap=$4 size menu
  size=$(identify -format '%wx%h' "$bitmap")
  menu=$(awk 'NR == FNR { want[n++] = $0; next } { have[m++] = $0 }
    END {
      for (top = 0; top + n <= m; top++) {
        for (r = 0; r < n && have[top + r] == want[r]; r++) {}
        if (r == n) { print top; exit }
      }
    }' <(pixel_rows "$bitmap") <(pixel_rows "$shot" "${size%x*}x$((${size#*x} + 60))+$cx+$cy"))
  [[ -n $menu ]] || fail "cannot find the maze picture"
  echo "$cx $((cy + menu))"
}

# Starts the program, waits for its main window and finds its maze picture, which must show the
# grass texture at its top-left cell. Sets WINDOW and the picture's screen origin PX, PY.
start_main_window() {
  local program=$1 bitmaps=$2 cx cy
  start_program "$program"
  WINDOW=$(wait_window "Vantrell ")
  sleep 0.5
  read -r cx cy _ _ < <(client_geometry "$WINDOW")
  screenshot "$E2E_WORK/start.png"
  read -r PX PY < <(picture_origin "$E2E_WORK/start.png" "$cx" "$cy" "$bitmaps/ID_TAKAS_001.bmp")
  PICTURE_DX=$((PX - cx)) PICTURE_DY=$((PY - cy))
}

# After the main window has moved (the search report moves it over to make room beside it), PX
# and PY follow it. Usage: follow_main_window
follow_main_window() {
  local cx cy
  read -r cx cy _ _ < <(client_geometry "$WINDOW")
  PX=$((cx + PICTURE_DX)) PY=$((cy + PICTURE_DY))
}

# The same, with a maze file named on the command line: the program opens it and asks for the
# start, and the question is answered. Usage: start_main_window_with_maze PROGRAM BITMAPS MAZE
start_main_window_with_maze() {
  local program=$1 bitmaps=$2 maze=$3 cx cy
  start_program "$program" "$maze"
  WINDOW=$(wait_window "Vantrell ")
  dismiss_message
  read -r cx cy _ _ < <(client_geometry "$WINDOW")
  screenshot "$E2E_WORK/start.png"
  read -r PX PY < <(picture_origin "$E2E_WORK/start.png" "$cx" "$cy" "$bitmaps/ID_TAKAS_001.bmp")
  PICTURE_DX=$((PX - cx)) PICTURE_DY=$((PY - cy))
}

# Options -> Program settings: the distance ordering switched with a click on its check box, and
# the dialog closed. Usage: switch_distance_ordering WINDOW
switch_distance_ordering() {
  local settings sx sy
  choose_menu "$1" O 0
  settings=$(wait_window "Program settings")
  read -r sx sy _ _ < <(client_geometry "$settings")
  xdotool mousemove $((sx + 20)) $((sy + 32)) click 1
  sleep 0.3
  xdotool key --clearmodifiers alt+F4
  wait_window_gone "Program settings"
}

# The part of the screen that shows two windows side by side, the first on the left, frames and
# all, written to FILE. Usage: shoot_side_by_side LEFT_WINDOW RIGHT_WINDOW FILE
shoot_side_by_side() {
  local lx ly lw lh rx ry rw rh top bottom
  read -r lx ly lw lh < <(frame_geometry "$1")
  read -r rx ry rw rh < <(frame_geometry "$2")
  top=$((ly < ry ? ly : ry)) bottom=$((ly + lh > ry + rh ? ly + lh : ry + rh))
  import -window root -crop "$((rx + rw - lx))x$((bottom - top))+$lx+$top" +repage "$3"
}

# Clicks the middle of maze cell (column, row) of the picture found by start_main_window.
click_cell() {
  xdotool mousemove $((PX + $1 * 30 + 15)) $((PY + $2 * 30 + 15)) click 1
  sleep 0.2
}

# File -> Generate maze with the size proposed (the search region), the given seed and shares of
# loops and open spaces (0 unless given), typed into the dialog, then Enter.
generate_maze() {
  local window=$1 seed=$2 loops=${3:-0} open=${4:-0} dialog
  choose_menu "$window" F 1
  dialog=$(wait_window "Generate maze")
  activate_window "$dialog"
  sleep 0.3
  xdotool key Tab Tab ctrl+a
  xdotool type "$loops"
  xdotool key Tab ctrl+a
  xdotool type "$open"
  xdotool key Tab ctrl+a
  xdotool type "$seed"
  xdotool key Return
  wait_window_gone "Generate maze"
  sleep 0.3
}

# The start of a test on a generated maze: the desktop, the main window (WINDOW, PX and PY as
# start_main_window sets them), File -> Generate maze with the given seed and shares, and in the
# file MAZE the same maze as vantrell-maze makes it from the same seed and shares.
# Usage: start_with_generated_maze PROGRAM BITMAP_FOLDER MAZE_TOOL SEED [LOOPS [OPEN]]
start_with_generated_maze() {
  local program=$1 bitmaps=$2 maze_tool=$3 seed=$4 loops=${5:-0} open=${6:-0}
  start_desktop
  start_main_window "$program" "$bitmaps"
  generate_maze "$WINDOW" "$seed" "$loops" "$open"
  MAZE=$E2E_WORK/seed-$seed.txt
  # The size the dialog proposes is the search region, 21 x 14.
  "$maze_tool" 21 14 --seed "$seed" --loops "$loops" --open "$open" >"$MAZE" \
    || fail "vantrell-maze made no maze from seed $seed"
}

# The mean lightness (0 to 1) of maze cells of a screenshot whose picture starts at PX, PY, one
# line for each cell given as X,Y, in the same order.
# Usage: cell_lightness SHOT X,Y...
cell_lightness() {
  local shot=$1 cell crops=()
  shift
  for cell in "$@"; do
    crops+=('(' -clone 0 -crop "30x30+$((PX + ${cell%,*} * 30))+$((PY + ${cell#*,} * 30))" +repage
      -colorspace Gray ')')
  done
  convert "$shot" "${crops[@]}" -delete 0 -format '%[fx:mean]\n' info:
}

# Waits, for up to two minutes, for the red disc the arrival draws on the start cell (column,
# row) of the picture at PX, PY, taking screenshots into SHOT; fails when it does not come.
# Usage: wait_for_arrival SHOT COLUMN ROW
wait_for_arrival() {
  local shot=$1 x=$(( PX + $2 * 30 + 15 )) y=$(( PY + $3 * 30 + 15 ))
  for _ in $(seq 240); do
    # One look: the screenshot kept, and the one pixel read from it.
    [[ $(convert x:root -write "$shot" -format "$(colour_format "$x" "$y")" info:) == "255,0,0" ]] \
      && return 0
    sleep 0.5
  done
  fail "the runner did not arrive"
}
