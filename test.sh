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

cmake --preset release
cmake --build --preset release

# Runs the tests of a preset while a job runs beside them, in the background at the lowest
# priority, its output in a log; then waits for the job. Either failing fails the whole run. The
# job has a session of its own, so that stopping it stops everything it started.
# Usage: test_beside PRESET "WHAT THE JOB IS" LOG COMMAND [ARGUMENTS...]
test_beside() {
  local preset=$1 what=$2 log=$3
  shift 3
  setsid nice -n 19 "$@" >"$log" 2>&1 &
  local job=$!
  if ! ctest --preset "$preset"; then
    kill -- "-$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
    exit 1
  fi
  echo "Waiting for $what (its output: $log)"
  if ! wait "$job"; then
    tail -n 80 "$log" >&2
    echo "test.sh: $what failed." >&2
    exit 1
  fi
}

# The release tests leave the processors idle much of the time, waiting on X servers; the
# sanitizer build takes that time meanwhile.
cmake --preset asan >/dev/null
test_beside release "the sanitizer build" build/asan-build.log cmake --build --preset asan
tail -n 1 build/asan-build.log

# Likewise the fuzzing runs beside the sanitizer tests. Sharing the processors it runs fewer
# inputs a second, so it is given a count of inputs rather than a time: 400,000, more than a
# minute of it alone ran, with five minutes as the bound.
test_beside asan "the fuzzing" build/fuzz-run.log \
  env VANTRELL_FUZZ_RUNS="${VANTRELL_FUZZ_RUNS:-400000}" VANTRELL_FUZZ_SECONDS="${VANTRELL_FUZZ_SECONDS:-300}" \
  ./scripts/run-fuzzers.sh
grep -E '^Fuzzing|inputs,' build/fuzz-run.log
echo "All tests passed."
