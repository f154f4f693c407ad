#!/usr/bin/env bash
# A teacher prepares a lesson and a class set; a student opens one. The teacher generates a maze,
# chooses breadth-first and Predict the search, picks the start and the destination and saves the
# lesson through File -> Save lesson… (title, then file); vantrell-maze makes a class set of 30
# lessons. The student starts the program with one of them: the caption names its title, no
# prompt comes, and the exercise is under way (Skip to the end ends it with the breadth-first
# search's score and the route tool's length). A* chosen, Ctrl+R searches again without a prompt.
# The next start remembers the method (a new search is A*'s) and the recent files (File -> Open
# recent opens the lesson again).
# Usage: lesson_test.sh PROGRAM MAZE_TOOL ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 maze_tool=$2 route_tool=$3 bitmaps=$4
start=(1 1) goal=(19 11)

# Options -> Search method, the item counted from 0 (dfs, bfs, greedy, astar).
choose_method() {
  choose_menu "$1" O 2
  sleep 0.3
  local i
  for ((i = 0; i < $2; i++)); do xdotool key Down; sleep 0.05; done
  xdotool key Return
  sleep 0.2
}

start_with_generated_maze "$program" "$bitmaps" "$maze_tool" 5 0 20
window=$WINDOW
choose_method "$window" 1
choose_menu "$window" V 6            # Predict the search
choose_menu "$window" M 0 && dismiss_message
click_cell "${start[@]}" && dismiss_message
click_cell "${goal[@]}"
sleep 1

# File -> Save lesson…: the title, then the file.
lesson=$E2E_WORK/week3.vlesson
choose_menu "$window" F 7
details=$(wait_window "Save lesson")
activate_window "$details"
sleep 0.3
xdotool type --delay 20 "Week 3"
xdotool key Return
sleep 1
xdotool key ctrl+a
xdotool type "$E2E_WORK/week3"
xdotool key Return
for _ in $(seq 50); do [[ -s $lesson ]] && break; sleep 0.1; done
[[ -s $lesson ]] || fail "no lesson was saved"
grep -q '"title": "Week 3"' "$lesson" || fail "the lesson has no title: $(head -c 300 "$lesson")"
grep -q '"method": "bfs"' "$lesson" || fail "the lesson is not breadth-first"
grep -q '"predict"' "$lesson" || fail "the lesson does not predict"
wait_window "Week 3 – Vantrell " >/dev/null
close_main_window
expect_exit_code 0

# The class set.
"$maze_tool" 21 14 --seed 40 --open 20 --lesson "$E2E_WORK/class.vlesson" --count 30 --title "Class set" \
  --method bfs --predict || fail "vantrell-maze made no class set"
(($(ls "$E2E_WORK"/class-*.vlesson | wc -l) == 30)) || fail "the class set has not 30 lessons"
student=$E2E_WORK/class-07.vlesson
bfs_length=$("$route_tool" "$student" | head -n 1)
astar_length=$("$route_tool" "$student" --method astar | head -n 1)

# The student: straight on the exercise, the title in the caption, no prompt.
start_program "$program" "$student"
window=$(wait_window "Class set – Vantrell ")
sleep 1
xdotool search --onlyvisible --name '^Vantrell$' >/dev/null 2>&1 && fail "a prompt came before the exercise"
activate_window "$window"
xdotool key End                      # Skip to the end ends the exercise
score=$(read_message)
[[ $score == "Exercise over: 0 of "*$'\nMethod: Breadth-first\n'* ]] || fail "the exercise ended with '$score'"
[[ $(read_message) == "$bfs_length" ]] || fail "the breadth-first length is not the route tool's"

# A*, and Ctrl+R: the same cells again, no prompt.
choose_method "$window" 3
activate_window "$window"
xdotool key ctrl+r
sleep 1
xdotool key End
score=$(read_message)
[[ $score == *$'\nMethod: A*\n'* ]] || fail "Search again did not search with A*: '$score'"
[[ $(read_message) == "$astar_length" ]] || fail "the A* length is not the route tool's"
close_main_window
expect_exit_code 0

# The second start remembers: a new search is A*'s, and the lesson is in Open recent.
start_main_window "$program" "$bitmaps"
window=$WINDOW
generate_maze "$window" 5 0 20
choose_menu "$window" M 0 && dismiss_message
click_cell "${start[@]}" && dismiss_message
click_cell "${goal[@]}"
sleep 1
xdotool key End
score=$(read_message)
[[ $score == *$'\nMethod: A*\n'* ]] || fail "the method was not remembered: '$score'"
read_message >/dev/null
choose_menu "$window" F 8            # Open recent, its first item
sleep 0.3
xdotool key Return
wait_window "Class set – Vantrell " >/dev/null
close_main_window
echo "e2e lesson: ok"
