#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on a copy of its seed corpus.
# Exits non-zero when a target finds a crash, a leak or undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${VANTRELL_FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
shopt -s nullglob
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [[ -f $target && -x $target ]] || continue
  name=$(basename "$target")
  work=$(mktemp -d)
  mkdir "$work/corpus"
  cp -r "tests/fuzz/corpus/${name#fuzz_}/." "$work/corpus/" 2>/dev/null || true
  echo "Fuzzing $name for ${seconds}s"
  if ! (cd "$work" && "$OLDPWD/$target" -max_total_time="$seconds" -rss_limit_mb=4096 \
        -print_final_stats=1 corpus >fuzz.log 2>&1); then
    tail -n 60 "$work/fuzz.log" >&2
    echo "$name found a fault; the input is kept in $work" >&2
    exit 1
  fi
  grep -E 'stat::number_of_executed_units' "$work/fuzz.log" || true
  rm -rf "$work"
done
