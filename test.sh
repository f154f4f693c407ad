#!/usr/bin/env bash
# Builds Vantrell and runs the whole test suite twice: a normal release build and a build under
# AddressSanitizer + UndefinedBehaviorSanitizer; then fuzzes the maze reader. Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh

# Every test keeps to its own temporary folder and its own X display, so CTest runs them side by
# side. A unit or widget test counts as two processors and an end-to-end test, which mostly waits
# on its X server, as one: twice the cores keeps the cores busy with the quick tests while
# several end-to-end tests wait beside them.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) * 2))}

cmake --preset release
cmake --build --preset release

# The release tests leave the processors idle much of the time, waiting on X servers; the
# sanitizer build takes that time meanwhile, at the lowest priority so the tests are not slowed.
cmake --preset asan >/dev/null
asan_log=build/asan-build.log
# In a session of its own, so that a failure here stops the whole build, not only its first process.
setsid nice -n 19 cmake --build --preset asan >"$asan_log" 2>&1 &
asan_build=$!
if ! ctest --preset release; then
  kill -- "-$asan_build" 2>/dev/null || true
  wait "$asan_build" 2>/dev/null || true
  exit 1
fi
echo "Waiting for the sanitizer build (its output: $asan_log)"
if ! wait "$asan_build"; then
  tail -n 80 "$asan_log" >&2
  echo "The sanitizer build failed." >&2
  exit 1
fi
tail -n 1 "$asan_log"

# Likewise the fuzzing runs beside the sanitizer tests at the lowest priority. Sharing the
# processors it runs fewer inputs a second, so it is given a count of inputs rather than a time:
# 400,000, more than a minute of it alone ran, with five minutes as the bound.
fuzz_log=build/fuzz-run.log
mkdir -p build
VANTRELL_FUZZ_RUNS=${VANTRELL_FUZZ_RUNS:-400000} VANTRELL_FUZZ_SECONDS=${VANTRELL_FUZZ_SECONDS:-300} \
  setsid nice -n 19 ./scripts/run-fuzzers.sh >"$fuzz_log" 2>&1 &
fuzzing=$!
if ! ctest --preset asan; then
  kill -- "-$fuzzing" 2>/dev/null || true
  wait "$fuzzing" 2>/dev/null || true
  exit 1
fi
echo "Waiting for the fuzzing (its output: $fuzz_log)"
if ! wait "$fuzzing"; then
  tail -n 80 "$fuzz_log" >&2
  echo "The fuzzing failed." >&2
  exit 1
fi
grep -E '^Fuzzing|inputs,' "$fuzz_log"
echo "All tests passed."
