#!/usr/bin/env bash
# Runs the example commands that the README and the manual pages show, and checks what they
# claim. An example is a line "$ COMMAND" in a ```console block of the README or between .EX and
# .EE of a manual page; the lines after it, up to the next "$ " line or the end of the block,
# are its output, exactly, and a last line "..." stands for more output that is not shown. A
# command whose block shows no output must only succeed. Commands run from the source folder,
# with the built programs first on PATH, the installed examples' folder read as examples/, the
# build folder as build/release and a private home folder (for ~/.local). A "vantrell" command
# that starts the window runs under Xvfb and must show its window and the prompt for a start.
# Usage: documented_commands_test.sh SOURCE_FOLDER BUILD_FOLDER
source "$(dirname "$0")/lib.sh"
source_dir=$1 build=$2

export HOME=$E2E_WORK/home
mkdir -p "$HOME"
export PATH="$build/app:$build/tools/route:$build/tools/maze:$PATH"

# Prints the examples of one file as records: "$ command" lines followed by their output lines,
# each block ending with a line "@end".
readme_examples() {
  # A block may be indented (inside a list item); its lines lose the fence's indentation.
  awk '/^ *```console$/ {inside = 1; indent = index($0, "`") - 1; next}
       /^ *```$/ && inside {inside = 0; print "@end"; next}
       inside {print substr($0, indent + 1)}' "$1"
}
man_examples() {
  awk '/^\.EX$/ {inside = 1; next} /^\.EE$/ && inside {inside = 0; print "@end"; next}
       inside {gsub(/\\-/, "-"); gsub(/\\&/, ""); gsub(/\\e/, "\\"); print}' "$1"
}

count=0
desktop_started=false
run_example() {
  local origin=$1 command=$2 expected=$3 actual status
  local shown=${command//\/usr\/share\/vantrell\/examples/$source_dir/examples}
  shown=${shown//build\/release/$build}
  count=$((count + 1))
  if [[ $shown =~ ^vantrell\ ([^-].*)$ ]]; then
    # Starts the window: it must come up with the maze opened and ask for the start cell.
    [[ $desktop_started == true ]] || { start_desktop; desktop_started=true; }
    pushd "$source_dir" >/dev/null
    eval "start_program $shown"
    popd >/dev/null
    wait_window "Vantrell " >/dev/null
    wait_window "Vantrell" >/dev/null
    dismiss_message
    wmctrl -c "Vantrell "
    expect_exit_code 0
    echo "ok ($origin): $command"
    return
  fi
  set +e
  actual=$(cd "$source_dir" && bash -c "$shown" 2>&1)
  status=$?
  set -e
  ((status == 0)) || { echo "$actual" >&2; fail "$origin: '$command' ended with exit code $status"; }
  if [[ -n $expected ]]; then
    if [[ $expected == *$'\n...' || $expected == '...' ]]; then
      local head=${expected%...}
      head=${head%$'\n'}
      [[ $actual == "$head"* ]] \
        || fail "$origin: '$command' printed"$'\n'"$(head -n 5 <<<"$actual")"$'\n'"instead of"$'\n'"$head"
    else
      [[ $actual == "$expected" ]] \
        || fail "$origin: '$command' printed"$'\n'"$actual"$'\n'"instead of"$'\n'"$expected"
    fi
  fi
  echo "ok ($origin): $command"
}

check_examples() {
  local origin=$1 command="" expected="" line
  while IFS= read -r line; do
    if [[ $line == '$ '* || $line == "@end" ]]; then
      if [[ -n $command ]]; then run_example "$origin" "$command" "$expected"; fi
      command="" expected=""
      if [[ $line == '$ '* ]]; then command=${line#\$ }; fi
    elif [[ -n $command ]]; then
      expected+=${expected:+$'\n'}$line
    fi
  done
}

check_examples README.md < <(readme_examples "$source_dir/README.md")
for page in "$build"/docs/*.1; do
  check_examples "$(basename "$page")" < <(man_examples "$page")
done
((count >= 5)) || fail "only $count documented commands found"
echo "documented commands: $count passed"

# The program as a desktop or a script starts it, by its full path. Its help names the command,
# not that path.
usage=$("$build/app/vantrell" --help | head -n 1)
[[ $usage == "Usage: vantrell [options] [MAZE.txt|LESSON.vlesson]" ]] || fail "'vantrell --help' by its path begins: $usage"
echo "ok: the help names the program vantrell"

# A maze named on the command line that does not exist: Open's error box, then the window as it
# starts, which closes as usual.
[[ $desktop_started == true ]] || { start_desktop; desktop_started=true; }
start_program "$build/app/vantrell" "$E2E_WORK/missing.txt"
wait_window "Vantrell " >/dev/null
message=$(read_message)
[[ $message == "Cannot open file \"$E2E_WORK/missing.txt\": No such file or directory" ]] \
  || fail "a missing maze on the command line showed: $message"
wmctrl -c "Vantrell "
expect_exit_code 0
echo "ok: a missing maze on the command line shows Open's error box"
