#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on a copy of its seed corpus.
# Exits non-zero when a target finds a crash, a leak or undefined behaviour, and also when there
# is nothing to fuzz: a declared target that was not built, a target without seed inputs, or a
# run that executed no input at all. A fuzzing step that tests nothing must not look like a pass.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${VANTRELL_FUZZ_SECONDS:-60}
# With VANTRELL_FUZZ_RUNS set, each target stops after that many inputs instead, or at the
# seconds above if that comes first: a count of inputs that does not shrink when the processors
# are shared.
input_limit=${VANTRELL_FUZZ_RUNS:-}

die() { echo "run-fuzzers: $*" >&2; exit 1; }

# The targets tests/fuzz/CMakeLists.txt declares, one vantrell_add_fuzzer(name) each.
mapfile -t declared < <(sed -n 's/^[[:space:]]*vantrell_add_fuzzer(\([A-Za-z0-9_]*\).*/\1/p' \
  tests/fuzz/CMakeLists.txt)
((${#declared[@]} > 0)) || die "tests/fuzz/CMakeLists.txt declares no fuzz target"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for name in "${declared[@]}"; do
  target=build/fuzz/tests/fuzz/$name
  [[ -f $target && -x $target ]] || die "the fuzz target $name was not built ($target is missing)"
  seeds=tests/fuzz/corpus/${name#fuzz_}
  [[ -d $seeds ]] || die "$name has no seed corpus ($seeds is missing)"
  [[ -n $(find "$seeds" -type f -print -quit) ]] || die "$name has an empty seed corpus ($seeds)"
done

for name in "${declared[@]}"; do
  target=$PWD/build/fuzz/tests/fuzz/$name
  work=$(mktemp -d)
  mkdir "$work/corpus"
  cp -r "tests/fuzz/corpus/${name#fuzz_}/." "$work/corpus/"
  echo "Fuzzing $name for ${input_limit:+$input_limit inputs or }${seconds}s"
  if ! (cd "$work" && "$target" -max_total_time="$seconds" ${input_limit:+-runs="$input_limit"} -rss_limit_mb=4096 \
        -print_final_stats=1 corpus >fuzz.log 2>&1); then
    tail -n 60 "$work/fuzz.log" >&2
    die "$name found a fault; the input is kept in $work"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/fuzz.log" | tail -n 1)
  if [[ -z $runs || $runs == 0 ]]; then
    tail -n 30 "$work/fuzz.log" >&2
    die "$name executed no input"
  fi
  echo "$name: $runs inputs, $rate per second"
  rm -rf "$work"
done
