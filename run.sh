#!/usr/bin/env bash
# Builds Vantrell (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vantrell
exec ./build/release/app/vantrell "$@"
