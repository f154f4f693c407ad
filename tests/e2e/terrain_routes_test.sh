#!/usr/bin/env bash
# A class opens examples/water-band.vlesson, the labyrinth with a band of water across the direct
# way from 0,0 to 14,0, and runs breadth-first, uniform cost and A* in turn with View -> Show the
# search: breadth-first takes the short wet way (34 moves, through the water at 10,3), uniform
# cost and A* the dry detour (38 moves, by 12,4), as vantrell-route finds them, and A* leaves
# fewer cells marked by its search than uniform cost does.
# Usage: terrain_routes_test.sh PROGRAM ROUTE_TOOL EXAMPLES BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 route_tool=$2 examples=$3 bitmaps=$4
lesson=$examples/water-band.vlesson

start_desktop
start_program "$program" "$lesson"
window=$(wait_window "Water across the way – Vantrell ")
WINDOW=$window
# The lesson names its start and destination: its search runs at once and says its length.
said=$(read_message)
[[ $said == "$("$route_tool" "$lesson" --method ucs | head -n 1)" ]] || fail "the lesson's own search said '$said'"
choose_menu "$window" M 1           # the map editor: the maze without sprites, to compare with
sleep 0.5
read -r cx cy _ _ < <(client_geometry "$window")
screenshot "$E2E_WORK/start.png"
read -r PX PY < <(picture_origin "$E2E_WORK/start.png" "$cx" "$cy" "$bitmaps/ID_TAKAS_001.bmp")
choose_menu "$window" V 0           # Show the search

choose_method() {                   # Options -> Search method, the method at this place
  choose_menu "$window" O 2
  sleep 0.3
  local i
  for ((i = 0; i < $1; i++)); do xdotool key Down; sleep 0.05; done
  xdotool key Return
  sleep 0.2
}
red_at() {                          # the route's red through the middle of cell X,Y of SHOT
  [[ $(convert "$1" -format "$(colour_format $((PX + $2 * 30 + 15)) $((PY + $3 * 30 + 15)))" info:) == "255,0,0" ]]
}
# The cells of the part searched that differ from the picture at the start, a checksum a cell.
cell_sums() { convert "$1" -crop "630x420+$PX+$PY" +repage -crop 30x30 +repage -format '%#\n' info:; }
cells_marked() { paste -d ' ' <(cell_sums "$1") <(cell_sums "$E2E_WORK/start.png") | awk '$1 != $2' | wc -l; }

declare -A marked
for entry in "1 bfs 34" "4 ucs 38" "3 astar 38"; do
  read -r place key length <<<"$entry"
  choose_method "$place"
  choose_menu "$window" M 0 && dismiss_message
  click_cell 0 0 && dismiss_message
  click_cell 14 0
  sleep 0.5
  xdotool key End
  said=$(read_message)
  expected=$("$route_tool" "$lesson" --method "$key" | head -n 1)
  [[ $said == "$expected" ]] || fail "$key: the program says '$said', vantrell-route '$expected'"
  [[ $said == *"= $length"* ]] || fail "$key: a route of $length moves was expected, not '$said'"
  wait_for_arrival "$E2E_WORK/$key.png" 0 0
  if [[ $key == bfs ]]; then
    red_at "$E2E_WORK/$key.png" 10 3 || fail "breadth-first's route does not cross the water at 10,3"
    red_at "$E2E_WORK/$key.png" 12 4 && fail "breadth-first's route takes the detour"
  else
    red_at "$E2E_WORK/$key.png" 10 3 && fail "$key's route goes through the water"
    red_at "$E2E_WORK/$key.png" 12 4 || fail "$key's route does not take the dry detour by 12,4"
  fi
  choose_menu "$window" M 1         # the map editor: the exploration without the runner
  sleep 0.3
  screenshot "$E2E_WORK/$key-explored.png"
  marked[$key]=$(cells_marked "$E2E_WORK/$key-explored.png")
done
(( marked[astar] < marked[ucs] )) || fail "A* marked ${marked[astar]} cells, uniform cost ${marked[ucs]}"
report=$("$route_tool" "$lesson" --report)
grep -q '"method": "ucs", "length": 38, "cost": 38' <<<"$report" || fail "--report on uniform cost: $report"
grep -q '"method": "astar", "length": 38, "cost": 38' <<<"$report" || fail "--report on A*: $report"
grep -q '"method": "bfs", "length": 34, "cost": 46' <<<"$report" || fail "--report on breadth-first: $report"

close_main_window
expect_exit_code 0
echo "terrain routes: breadth-first wet, uniform cost and A* dry at one cost, A* marking ${marked[astar]} cells to ${marked[ucs]}"
