#!/usr/bin/env bash
# Runs one test program in a temporary folder of its own (TMPDIR, which both the C++ library
# and Qt take their temporary paths from) and removes the folder afterwards. CTest runs tests
# side by side, now and then the same program twice; none may find another's files.
# Usage: own_temp_dir.sh PROGRAM [ARGUMENTS...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/vantrell-test.XXXXXX") || exit 1
export TMPDIR=$dir
"$@"
status=$?
rm -rf "$dir"
exit "$status"
