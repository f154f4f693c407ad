#!/usr/bin/env bash
# A class compares the four ways to search on examples/labyrinth.txt: each method in turn is chosen
# in Options -> Search method and its search from the top-left corner to the bottom-right one is
# replayed (View -> Show the search) to its end. The four explorations left on the maze differ,
# A*'s message gives the length vantrell-route --method astar finds, and the search report's
# methods table, copied with Ctrl+C, agrees with vantrell-route --report, A*'s row marked in use.
# Usage: search_methods_test.sh PROGRAM ROUTE_TOOL EXAMPLES BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 route_tool=$2 examples=$3 bitmaps=$4
maze=$examples/labyrinth.txt
start=(0 0) goal=(20 13)

start_desktop
start_main_window_with_maze "$program" "$bitmaps" "$maze"
window=$WINDOW
choose_menu "$window" V 0           # Show the search

# Options -> Search method -> the method at this place in the submenu.
choose_method() {
  choose_menu "$window" O 2
  sleep 0.3
  local i
  for ((i = 0; i < $1; i++)); do xdotool key Down; sleep 0.05; done
  xdotool key Return
  sleep 0.2
}

messages=()
for method in 0 1 2 3; do
  choose_method "$method"
  choose_menu "$window" M 0 && dismiss_message
  click_cell "${start[@]}" && dismiss_message
  click_cell "${goal[@]}"
  sleep 0.5
  xdotool key End                   # the replay to its end, then the length message
  messages+=("$(read_message)")
  # The exploration stays on the maze; the map editor shows it without the runner.
  choose_menu "$window" M 1
  sleep 0.3
  screenshot "$E2E_WORK/method-$method.png"
  convert "$E2E_WORK/method-$method.png" -crop "600x390+$((PX + 30))+$((PY + 30))" +repage \
    -format '%#' info: >"$E2E_WORK/method-$method.sum"
  cmp -s "$E2E_WORK/method-$method.sum" <(convert "$E2E_WORK/start.png" -crop "600x390+$((PX + 30))+$((PY + 30))" \
    +repage -format '%#' info:) && fail "method $method left nothing on the maze"
done
for a in 0 1 2 3; do
  for ((b = a + 1; b < 4; b++)); do
    cmp -s "$E2E_WORK/method-$a.sum" "$E2E_WORK/method-$b.sum" \
      && fail "methods $a and $b left the same picture on the maze"
  done
done

expected=$("$route_tool" "$maze" "${start[@]}" "${goal[@]}" --method astar | head -n 1)
[[ ${messages[3]} == "$expected" ]] || fail "A*: the program says '${messages[3]}', vantrell-route '$expected'"

choose_menu "$window" V 2           # Search report, of the last search (A*)
report=$(wait_window "Search report")
sleep 0.5
activate_window "$report"
sleep 0.3
xdotool key --clearmodifiers ctrl+c
sleep 0.3
copied=$(xclip -o -selection clipboard)
json=$("$route_tool" "$maze" "${start[@]}" "${goal[@]}" --report)
names=("Depth-first with backtracking" "Breadth-first" "Greedy best-first" "A*" "Uniform cost")
keys=(dfs bfs greedy astar ucs)
for row in 0 1 2 3 4; do
  line=$(grep -F -- $'\t'"${names[$row]}"$'\t' <<<"$copied") || fail "the copied report has no row for ${names[$row]}"
  figures=$(grep -o "\"method\": \"${keys[$row]}\", \"length\": [0-9a-z]*, \"cost\": [0-9a-z]*, \"expanded\": [0-9]*, \"most_waiting\": [0-9]*" <<<"$json" |
    sed -E 's/.*"length": ([0-9a-z]*), "cost": [0-9a-z]*, "expanded": ([0-9]*), "most_waiting": ([0-9]*)/\1\t\2\t\3/')
  [[ $(cut -f3-5 <<<"$line") == "$figures" ]] || fail "report row ${names[$row]}: '$line', --report: '$figures'"
  in_use=$([[ $row == 3 ]] && echo yes || true)
  [[ $(cut -f1 <<<"$line") == "$in_use" ]] || fail "report row ${names[$row]} is marked '$(cut -f1 <<<"$line")'"
done

close_main_window
expect_exit_code 0
echo "search methods: four explorations, the report's methods as --report gives them"
