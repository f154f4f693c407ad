#!/usr/bin/env bash
# Builds Vantrell and runs the whole test suite twice: a normal release build and a build under
# AddressSanitizer + UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh

# Every test keeps to its own temporary folder and its own X display, so CTest runs them side by
# side, one for each core, unless the caller says otherwise.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

cmake --workflow --preset release
cmake --workflow --preset asan
./scripts/run-fuzzers.sh
echo "All tests passed."
