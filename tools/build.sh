#!/bin/bash
# Configures and builds Tapwell with the cross toolchain into build/ (or $TAPWELL_BUILD_DIR).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="${TAPWELL_BUILD_DIR:-$top/build}"
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/i686-mingw32.cmake" >/dev/null
cmake --build "$build" -j "$(nproc)"
