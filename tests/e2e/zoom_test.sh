#!/usr/bin/env bash
# The picture for the projector: on a 1600 x 1000 screen, Ctrl++ shows the maze twice as large
# (60-pixel cells, the window grown with it, every pixel a sharp block of the picture at actual
# size), a third time does not fit and changes nothing, clicks land on the cells under them, and
# Ctrl+0 brings back the actual size.
# Usage: zoom_test.sh PROGRAM BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 bitmaps=$2

E2E_SCREEN=1600x1000x24 start_desktop
start_main_window "$program" "$bitmaps"
read -r cx cy cw ch < <(client_geometry "$WINDOW")
menu=$((PY - cy))
[[ $cw == 627 && $ch == $((416 + menu)) ]] || fail "at actual size the client area is ${cw}x${ch}"

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
# Two walls at actual size, clicked on their cells' centres.
click $((PX + 2 * 30 + 15)) $((PY + 1 * 30 + 15))
click $((PX + 4 * 30 + 15)) $((PY + 3 * 30 + 15))
screenshot "$E2E_WORK/actual.png"
convert "$E2E_WORK/actual.png" -crop "627x416+$PX+$PY" +repage -scale 200% "$E2E_WORK/wanted.png"
convert "$bitmaps/ID_SIENA_001.bmp" -scale 200% "$E2E_WORK/wall2.png"
convert "$bitmaps/ID_TAKAS_001.bmp" -scale 200% "$E2E_WORK/grass2.png"

# Zoom in: the window grows to twice the picture area.
activate_window "$WINDOW"
sleep 0.2
xdotool key --clearmodifiers ctrl+plus
sleep 0.8
read -r cx cy cw ch < <(client_geometry "$WINDOW")
[[ $cw == 1254 && $ch == $((832 + menu)) ]] || fail "at zoom 2 the client area is ${cw}x${ch}"
PX=$cx PY=$((cy + menu))
screenshot "$E2E_WORK/zoomed.png"
area_equals "$E2E_WORK/zoomed.png" "$PX" "$PY" "$E2E_WORK/wanted.png" \
  || fail "the picture at zoom 2 is not the actual-size picture scaled twice"
read -r fx fy fw fh < <(frame_geometry "$WINDOW")
((fx >= 0 && fy >= 0 && fx + fw <= 1600 && fy + fh <= 1000)) \
  || fail "the zoomed window (${fw}x${fh} at $fx,$fy) leaves the screen"

# A third time does not fit on this screen: nothing changes.
xdotool key --clearmodifiers ctrl+plus
sleep 0.5
read -r _ _ cw2 ch2 < <(client_geometry "$WINDOW")
[[ $cw2 == "$cw" && $ch2 == "$ch" ]] || fail "zoom 3 was taken on a screen too small for it (${cw2}x${ch2})"

# Clicks on the last pixel of cell (5,3) and the first of cell (7,6) turn those cells into walls.
click $((PX + 6 * 60 - 1)) $((PY + 3 * 60 + 59))
click $((PX + 7 * 60)) $((PY + 6 * 60))
screenshot "$E2E_WORK/clicked.png"
for cell in 2,1 4,3 5,3 7,6; do
  area_equals "$E2E_WORK/clicked.png" $((PX + ${cell%,*} * 60)) $((PY + ${cell#*,} * 60)) "$E2E_WORK/wall2.png" \
    || fail "no wall of 60 pixels on cell $cell at zoom 2"
done
for cell in 6,3 7,5 6,6; do
  area_equals "$E2E_WORK/clicked.png" $((PX + ${cell%,*} * 60)) $((PY + ${cell#*,} * 60)) "$E2E_WORK/grass2.png" \
    || fail "cell $cell is not grass of 60 pixels at zoom 2"
done

# Ctrl+= (the same key without Shift) is refused here too; Ctrl+0 goes back to the actual size.
xdotool key --clearmodifiers ctrl+equal
sleep 0.3
xdotool key --clearmodifiers ctrl+0
sleep 0.8
read -r cx cy cw ch < <(client_geometry "$WINDOW")
[[ $cw == 627 && $ch == $((416 + menu)) ]] || fail "back at actual size the client area is ${cw}x${ch}"
screenshot "$E2E_WORK/back.png"
area_equals "$E2E_WORK/back.png" $((cx + 5 * 30)) $((cy + menu + 3 * 30)) "$bitmaps/ID_SIENA_001.bmp" \
  || fail "back at actual size, no wall on cell (5,3)"

# Ctrl+minus from zoom 2 also comes back: zoom with Ctrl+=, then out.
xdotool key --clearmodifiers ctrl+equal
sleep 0.8
read -r _ _ cw _ < <(client_geometry "$WINDOW")
[[ $cw == 1254 ]] || fail "Ctrl+= did not zoom in (width $cw)"
xdotool key --clearmodifiers ctrl+minus
sleep 0.8
read -r _ _ cw _ < <(client_geometry "$WINDOW")
[[ $cw == 627 ]] || fail "Ctrl+- did not zoom out (width $cw)"

# The zoom chosen last is the next start's: zoom 2, close, start again.
xdotool key --clearmodifiers ctrl+equal
sleep 0.8
close_main_window
expect_exit_code 0
start_program "$program"
WINDOW=$(wait_window "Vantrell ")
sleep 0.8
read -r _ _ cw ch < <(client_geometry "$WINDOW")
[[ $cw == 1254 && $ch == $((832 + menu)) ]] || fail "the next start opened at ${cw}x${ch}, not at zoom 2"
close_main_window
expect_exit_code 0
echo "PASS"
