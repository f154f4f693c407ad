#!/usr/bin/env bash
# A person draws a wall, chooses the search mode from the menu, answers the messages with the
# keyboard, picks a start and a destination, and watches the runner arrive: the red route must
# run through the centres of the cells the route tool finds for the same maze.
# Usage: search_run_test.sh PROGRAM ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 route_tool=$2 bitmaps=$3

start_desktop
start_main_window "$program" "$bitmaps"
window=$WINDOW px=$PX py=$PY

# A wall in column 3 from row 0 to row 2.
walls=("3 0" "3 1" "3 2")
for cell in "${walls[@]}"; do click_cell $cell; done

choose_menu "$window" M 0          # Mode, "Vantrell "
dismiss_message                    # Please choose the starting position.
click_cell 1 1
dismiss_message                    # Please choose the final destination.
click_cell 5 1
length_message=$(read_message)     # The path length to the destination = N

# The same maze for the route tool.
maze=$E2E_WORK/maze.txt
{
  printf '32,32,\r\n'
  for ((y = 0; y < 32; y++)); do
    for ((x = 0; x < 32; x++)); do
      if [[ $x == 3 && $y -le 2 ]]; then printf '1,'; else printf '0,'; fi
    done
    printf '\r\n'
  done
} >"$maze"
mapfile -t route < <("$route_tool" "$maze" 1 1 5 1)
[[ ${route[0]} == "The path length to the destination = "* ]] || fail "route tool: ${route[0]}"
moves=${route[0]##*= }
[[ $length_message == "${route[0]}" ]] \
  || fail "the program said '$length_message', the route tool '${route[0]}'"

# The red route appears when the runner arrives (moves * 0.8 s at 100 ms a tick); look for it
# until then, and for a good while longer on a busy machine.
shot=$E2E_WORK/arrived.png
centres=()
for ((i = 1; i < ${#route[@]} - 1; i++)); do
  IFS=, read -r x y <<<"${route[$i]}"
  centres+=("$((px + x * 30 + 15)),$((py + y * 30 + 15))")
done
# One screenshot and one look at all the cell centres on it, so that looking costs the program
# under test little of the machine.
red_route_shown() {
  local i colours
  screenshot "$shot"
  read -r -a colours < <(pixels "$shot" "${centres[@]}")
  for i in "${!centres[@]}"; do
    [[ ${colours[$i]:-} == "255,0,0" ]] \
      || { missing="the route's centre at ${centres[$i]} is not red but ${colours[$i]:-unknown}"; return 1; }
  done
}
deadline=$((SECONDS + moves + 30))
until red_route_shown; do
  ((SECONDS < deadline)) || fail "$missing"
  sleep 0.5
done
# A cell off the route stays grass.
area_equals "$shot" $((px + 10 * 30)) $((py + 10 * 30)) "$bitmaps/ID_TAKAS_001.bmp" \
  || fail "a cell off the route changed"

close_main_window
expect_exit_code 0
echo "search run: passed (${moves} moves; the program said '$length_message')"
