#!/usr/bin/env bash
# Builds Vantrell and runs the whole test suite twice: a normal release build and a build under
# AddressSanitizer + UndefinedBehaviorSanitizer; then fuzzes the maze reader. Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh

# Every test keeps to its own temporary folder and its own X display, so CTest runs them side by
# side. An end-to-end test mostly waits on its X server: twice the cores keeps the cores busy with
# the test programs while several end-to-end tests wait beside them.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) * 2))}

# The release build fails on any warning in the program's own code.
cmake --preset release -DVANTRELL_WARNINGS_AS_ERRORS=ON
cmake --build --preset release

# Jobs beside the tests run in the background at low priority, each with its output in a log and
# a session of its own, so that stopping one stops everything it started. Any of them failing, or
# the tests, fails the whole run.
declare -A beside_pid=() beside_what=() beside_log=()

# Usage: start_beside NAME NICENESS "WHAT THE JOB IS" LOG COMMAND [ARGUMENTS...]
start_beside() {
  local name=$1 niceness=$2
  beside_what[$name]=$3 beside_log[$name]=$4
  shift 4
  setsid nice -n "$niceness" "$@" >"${beside_log[$name]}" 2>&1 &
  beside_pid[$name]=$!
}

stop_beside() {
  local pid
  for pid in "${beside_pid[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

# Usage: wait_beside NAME
wait_beside() {
  local name=$1
  echo "Waiting for ${beside_what[$name]} (its output: ${beside_log[$name]})"
  if ! wait "${beside_pid[$name]}"; then
    tail -n 80 "${beside_log[$name]}" >&2
    echo "test.sh: ${beside_what[$name]} failed." >&2
    stop_beside
    exit 1
  fi
}

run_tests() {
  ctest --preset "$1" || { stop_beside; exit 1; }
}

# The tests leave the processors idle much of the time, waiting on X servers. The sanitizer build
# takes that time during the release tests, and the fuzzing, lower still, what the build leaves;
# the fuzzing goes on beside the sanitizer tests. Sharing the processors it runs fewer inputs a
# second, so it is given a count of inputs rather than a time: 400,000, more than a minute of it
# alone ran, with ten minutes as the bound.
cmake --preset asan >/dev/null
start_beside sanitizer_build 10 "the sanitizer build" build/asan-build.log cmake --build --preset asan
start_beside fuzzing 19 "the fuzzing" build/fuzz-run.log \
  env VANTRELL_FUZZ_RUNS="${VANTRELL_FUZZ_RUNS:-400000}" VANTRELL_FUZZ_SECONDS="${VANTRELL_FUZZ_SECONDS:-600}" \
  ./scripts/run-fuzzers.sh
run_tests release
wait_beside sanitizer_build
tail -n 1 build/asan-build.log
run_tests asan
wait_beside fuzzing
grep -E '^Fuzzing|inputs,' build/fuzz-run.log
echo "All tests passed."
