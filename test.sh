#!/usr/bin/env bash
# Builds Vantrell and runs the whole test suite twice: a normal release build and a build under
# AddressSanitizer + UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh

cmake --workflow --preset release
cmake --workflow --preset asan
./scripts/run-fuzzers.sh
echo "All tests passed."
