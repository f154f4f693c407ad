#!/usr/bin/env bash
# A teacher prints a worksheet: a maze generated from seed 7 with loops 10 % and open spaces 20 %,
# the distance ordering switched off in Options -> Program settings, a search from 1,11 to 19,1,
# then the method changed in Options -> Search method after it, and File -> Print worksheet…
# (Ctrl+P) into a PDF file through the print dialog, the answer key ticked on its first page. The
# PDF, read back with pdftotext, has the worksheet and its answer key of the search made (not of
# the menus as they are now): the footer that remakes the maze (seed, size, shares), the method and
# its settings, the route's length as the program and vantrell-route find it, and the key's table,
# the first 20 lines of vantrell-route --trace.
# Usage: worksheet_test.sh PROGRAM MAZE_TOOL ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 maze_tool=$2 route_tool=$3 bitmaps=$4

# Presses Return in the print dialog's output file field until the dialog takes it: it goes, or
# asks whether to replace the file (Qt's question has the dialog's title). The field's completer
# may be showing a list of the names that match, whenever it gets to it, and the list takes a
# Return of its own. Usage: accept_print_dialog DIALOG_ID
accept_print_dialog() {
  local dialog=$1 try i shown
  for try in 1 2 3 4 5; do
    xdotool key Return
    for i in $(seq 20); do
      sleep 0.1
      shown=$(xdotool search --onlyvisible --name '^Print worksheet$' 2>/dev/null || true)
      grep -qx "$dialog" <<<"$shown" || return 0
      grep -vqx "$dialog" <<<"$shown" && return 0
    done
  done
  fail "the print dialog took no Return"
}

# The visible window with this title other than the one given, waited for.
# Usage: other_window TITLE ID
other_window() {
  local title=$1 id=$2 i other
  for i in $(seq 150); do
    other=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | grep -vx "$id" | head -n 1 || true)
    [[ -n $other ]] && { echo "$other"; return 0; }
    sleep 0.1
  done
  fail "no second window titled '$title'"
}

start_with_generated_maze "$program" "$bitmaps" "$maze_tool" 7 10 20
window=$WINDOW
switch_distance_ordering "$window"
choose_menu "$window" M 0 && dismiss_message
click_cell 1 11 && dismiss_message
click_cell 19 1
message=$(read_message)
trace=$E2E_WORK/trace.txt
expected=$("$route_tool" "$MAZE" 1 11 19 1 --no-apriori --trace "$trace" | head -n 1)
[[ $message == "$expected" ]] || fail "the program says '$message', vantrell-route '$expected'"

# The menus change after the search: Options -> Search method -> A*.
choose_menu "$window" O 2
sleep 0.3
xdotool key Down Down Down Return
sleep 0.3

pdf=$E2E_WORK/worksheet.pdf
activate_window "$window"
sleep 0.2
xdotool key --clearmodifiers ctrl+p
dialog=$(wait_window "Print worksheet")
activate_window "$dialog"
sleep 0.5
xdotool key --clearmodifiers alt+k            # the answer key, on the dialog's first page
sleep 0.2
xdotool key --clearmodifiers alt+f ctrl+a    # Output file
xdotool type "$pdf"
sleep 0.5
accept_print_dialog "$dialog"
wait_window_gone "Print worksheet"
for _ in $(seq 100); do [[ -s $pdf ]] && break; sleep 0.1; done
[[ -s $pdf ]] || fail "no worksheet was printed to $pdf"

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ $pages == 2 ]] || fail "the PDF has $pages pages, not the worksheet and its answer key"
text=$(pdftotext -layout "$pdf" -)
squeezed=$(tr -s ' ' <<<"$text")
# The footer, on both pages.
for words in "Maze: generated Size: 21 x 14 Seed: 7 Loops: 10 % Open spaces: 20 %" \
             "Method: Depth-first with backtracking" "distance ordering off, loop elimination on"; do
  [[ $(grep -cF -- "$words" <<<"$squeezed") == 2 ]] || fail "the worksheet and its key do not both say '$words'"
done
for words in "Answer key" "Route length: ${expected##* } moves"; do
  grep -qF -- "$words" <<<"$squeezed" || fail "the answer key does not say '$words'"
done
grep -qF "A*" <<<"$text" && fail "the sheet follows the menus changed after the search, not the search"
seeds=$(grep -o "Seed" <<<"$text" | wc -l)
[[ $seeds == 2 ]] || fail "the seed is named $seeds times, not once on each page"

# The key's table, read in its order (steps 1 to 10 on the left, 11 to 20 on the right), against
# the trace's first 20 lines.
key=$(pdftotext -layout -f 2 -l 2 "$pdf" - | awk '
  { for (i = 1; i < NF; i++)
      if ($i ~ /^[0-9]+$/ && $(i + 1) ~ /^[0-9]+,[0-9]+$/) {
        kind = $(i + 2) == "entered" ? "enter" : ($(i + 2) == "backed" ? "back" : "?")
        row[$i] = kind " " $(i + 1)
      } }
  END { for (n = 1; n <= 20; n++) print row[n] }')
[[ $key == "$(head -n 20 "$trace")" ]] \
  || fail "the key's table differs from the trace's first 20 lines:"$'\n'"$key"$'\n'"--- trace:"$'\n'"$(head -n 20 "$trace")"
grep -q '^back ' <(head -n 20 "$trace") || fail "the search backs out nowhere in its first 20 steps"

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
  activate_window "$window"
  sleep 0.2
  xdotool key --clearmodifiers ctrl+p
  dialog=$(wait_window "Print worksheet")
  activate_window "$dialog"
  sleep 0.5
  xdotool key --clearmodifiers alt+f ctrl+a
  xdotool type "$old"
  sleep 0.5
  accept_print_dialog "$dialog"
  question=$(other_window "Print worksheet" "$dialog") # Qt's question: the file exists; replace it?
  activate_window "$question"
  sleep 0.3
  xdotool key --clearmodifiers alt+y
  message=$(read_message)
  [[ $message == *"No space left on device"* && $message == *"$old"* ]] \
    || fail "the box after printing to a full disk says '$message'"
  [[ $(md5sum <"$old") == "$before" ]] || fail "the old PDF was changed by the failed print"
  umount -l "$disk"
  full_disk="the old PDF kept"
fi

close_main_window
echo "worksheet: two pages, route length ${expected##* }, the key's table as the trace; on a full disk: $full_disk"
