#!/bin/bash
# Builds Tapwell and runs every test: the unit tests and the end-to-end scenarios.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="${TAPWELL_BUILD_DIR:-$top/build}"
"$top/tools/build.sh"
cd "$build"
# Unit cases share one prefix and run one at a time; scenarios each have their own
# display and prefix and run side by side.
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
ctest --output-on-failure -j "$jobs" "$@"
