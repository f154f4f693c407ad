#!/usr/bin/env bash
# A teacher prints a worksheet: a maze generated from seed 7 with loops, a search from 1,1 to 19,11,
# then File -> Print worksheet… (Ctrl+P) into a PDF file through the print dialog, the answer key
# on. The PDF has the worksheet and its answer key, read back with pdftotext: the seed, the size,
# the method, and the route's length as the program and vantrell-route find it.
# Usage: worksheet_test.sh PROGRAM MAZE_TOOL ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 maze_tool=$2 route_tool=$3 bitmaps=$4

start_with_generated_maze "$program" "$bitmaps" "$maze_tool" 7 10 0
window=$WINDOW
choose_menu "$window" M 0 && dismiss_message
click_cell 1 1 && dismiss_message
click_cell 19 11
message=$(read_message)
expected=$("$route_tool" "$MAZE" 1 1 19 11 | head -n 1)
[[ $message == "$expected" ]] || fail "the program says '$message', vantrell-route '$expected'"

pdf=$E2E_WORK/worksheet.pdf
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.2
xdotool key --clearmodifiers ctrl+p
dialog=$(wait_window "Print worksheet")
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers alt+f ctrl+a    # Output file
xdotool type "$pdf"
sleep 0.5
# The file name's completer may have opened a list under the field: Tab leaves the field and
# closes it, and Enter presses the dialog's default button, Print.
xdotool key Tab
sleep 0.3
xdotool key Return
wait_window_gone "Print worksheet"
for _ in $(seq 100); do [[ -s $pdf ]] && break; sleep 0.1; done
[[ -s $pdf ]] || fail "no worksheet was printed to $pdf"

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ $pages == 2 ]] || fail "the PDF has $pages pages, not the worksheet and its answer key"
text=$(pdftotext -layout "$pdf" -)
for words in "Seed: 7" "Size: 21 x 14" "Depth-first with backtracking" "Answer key" \
             "Route length: ${expected##* } moves"; do
  grep -qF -- "$words" <<<"$text" || fail "the worksheet does not say '$words'"
done

# The same print over that PDF on a full disk: Yes to the dialog's question whether to replace it,
# and the error box says why, while the old PDF stays byte for byte. A small disk of its own needs
# root to mount; without it this part is skipped.
disk=$E2E_WORK/disk
full_disk=skipped
mkdir -p "$disk"
if mount -t tmpfs -o size=256k,mode=0700 tmpfs "$disk" 2>/dev/null; then
  trap 'umount -l "$disk" 2>/dev/null || true; e2e_cleanup' EXIT
  old=$disk/sheet.pdf
  cp "$pdf" "$old"
  head -c 1M /dev/zero >"$disk/filler" 2>/dev/null || true
  before=$(md5sum <"$old")
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 0.2
  xdotool key --clearmodifiers ctrl+p
  dialog=$(wait_window "Print worksheet")
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  xdotool key --clearmodifiers alt+f ctrl+a
  xdotool type "$old"
  sleep 0.5
  xdotool key Tab
  sleep 0.3
  xdotool key Return
  sleep 1
  xdotool key --clearmodifiers alt+y   # Qt's question: the file exists; replace it
  message=$(read_message)
  [[ $message == *"No space left on device"* && $message == *"$old"* ]] \
    || fail "the box after printing to a full disk says '$message'"
  [[ $(md5sum <"$old") == "$before" ]] || fail "the old PDF was changed by the failed print"
  umount -l "$disk"
  full_disk="the old PDF kept"
fi

close_main_window
echo "worksheet: two pages, route length ${expected##* }; on a full disk: $full_disk"
