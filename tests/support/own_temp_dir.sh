#!/usr/bin/env bash
# Runs one test program in a temporary folder of its own (TMPDIR, which both the C++ library
# and Qt take their temporary paths from) and removes the folder afterwards. CTest runs tests
# side by side, several of them cases of the same program; none may find another's files.
# Usage: own_temp_dir.sh PROGRAM [ARGUMENTS...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/vantrell-test.XXXXXX") || exit 1
export TMPDIR=$dir
"$@"
status=$?
rm -rf "$dir"
exit "$status"
