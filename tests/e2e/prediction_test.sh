#!/usr/bin/env bash
# A student predicts a whole depth-first search from the keyboard. On a generated 21 x 14 maze with
# loops, View -> Predict the search is turned on and a search started; the replay is paused at its
# first question and answered question by question with an arrow key and Enter, stepping with the
# Right key in between. The questions and their answers are worked out from vantrell-route --trace
# and the maze file alone (depth_first_questions.awk). The first answer is deliberately wrong and
# Space goes on. Skip to the end then ends the exercise: its message and Edit -> Copy score give
# one wrong answer out of all the questions, and the length message is the route tool's.
# Usage: prediction_test.sh PROGRAM MAZE_TOOL ROUTE_TOOL BITMAP_FOLDER
source "$(dirname "$0")/lib.sh"
program=$1 maze_tool=$2 route_tool=$3 bitmaps=$4
seed=21 loops=15
start=(1 1) goal=(19 1)

start_with_generated_maze "$program" "$bitmaps" "$maze_tool" "$seed" "$loops"
window=$WINDOW
length_message=$("$route_tool" "$MAZE" "${start[@]}" "${goal[@]}" --trace "$E2E_WORK/trace.txt" | head -n 1) \
  || fail "vantrell-route found no route"
mapfile -t questions < <(awk -f "$(dirname "$0")/depth_first_questions.awk" "$MAZE" "$E2E_WORK/trace.txt")
((${#questions[@]} >= 10)) || fail "the maze asks only ${#questions[@]} questions"
read -r first _ wrong_key <<<"${questions[0]}"
[[ -n $wrong_key ]] || fail "the first question has no other open cell to pick wrongly"

choose_menu "$window" V 6            # Predict the search (the replay's items are disabled and skipped)
choose_menu "$window" M 0 && dismiss_message
click_cell "${start[@]}" && dismiss_message
click_cell "${goal[@]}"
# The replay runs at ten steps a second up to the first question and waits there (with seconds to
# spare on a busy machine); Space pauses it.
sleep "$(awk -v steps="$first" 'BEGIN { print steps / 10 + 4 }')"
xdotool key space
sleep 0.3

position=$first
for i in "${!questions[@]}"; do
  read -r at right_key _ <<<"${questions[$i]}"
  while ((position < at)); do xdotool key Right; sleep 0.08; position=$((position + 1)); done
  if ((i == 0)); then
    xdotool key "$wrong_key" Return
    sleep 0.3
    xdotool key space                  # the right cell was shown: go on
  else
    xdotool key "$right_key" Return
  fi
  sleep 0.12
  position=$((position + 1))           # the answer takes its step at once
done

xdotool key End                      # Skip to the end ends the exercise
asked=${#questions[@]}
expected=$(printf 'Exercise over: %d of %d answered right.\nMethod: Depth-first with backtracking\nSettings: distance ordering on, loop elimination on\nMaze generated from seed %d' \
  $((asked - 1)) "$asked" "$seed")
score=$(read_message)
[[ $score == "$expected" ]] || fail "the exercise ended with '$score', not '$expected'"
shown=$(read_message)
[[ $shown == "$length_message" ]] || fail "the length message says '$shown', vantrell-route '$length_message'"

choose_menu "$window" E 2            # Copy score, after Terrain (Redo is disabled and skipped)
# The score asks the student's name once; it is typed in the box.
box=$(wait_window "Copy score")
activate_window "$box"
sleep 0.2
xdotool type --delay 20 "Ona"
xdotool key Return
wait_window_gone "Copy score"
sleep 0.3
copied=$(xclip -o -selection clipboard)
line=$(printf 'seed %d\tDepth-first with backtracking\tdistance ordering on, loop elimination on\t%d\t%d\tOna\t\t%d,%d\t%d,%d' \
  "$seed" $((asked - 1)) "$asked" "${start[@]}" "${goal[@]}")
[[ $copied == "$line" ]] || fail "Copy score gave '$copied', not '$line'"
close_main_window "$window"
echo "e2e prediction: ok ($((asked - 1)) of $asked)"
