#!/usr/bin/env bash
# Builds Strumo for Windows with Debian's mingw-w64 and runs its tests under
# Wine, in a Wine prefix made fresh for this run. What the Windows build holds
# so far: the top-level CMakeLists.txt. Called by scripts/test.sh.
# Usage: scripts/test-windows.sh [build-dir]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build-windows}")
source scripts/deps.sh --tests

prefix=$build/wine-prefix
# Only this build's own Wine server is stopped, never another's.
stop_wine() { [[ ! -d $prefix ]] || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
stop_wine
rm -rf "$prefix"
trap stop_wine EXIT

# Benchmarks need Google Benchmark, which Debian builds for Linux only.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DSTRUMO_BUILD_TESTS=ON -DSTRUMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
# The window tests open windows: on a virtual X display of their own, large
# enough for the main window at 200 %, one window test at a time (the
# "display" resource lock).
(cd "$build" && xvfb-run -a -s "-screen 0 2560x1600x24" \
    ctest -j "$(nproc)" --output-on-failure --timeout 300)
