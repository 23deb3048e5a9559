#!/usr/bin/env bash
# Builds everything and runs every test: the whole program once, then the core
# again under AddressSanitizer and UBSan, then the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh --tests

jobs=$(nproc)
linux_start=$SECONDS

# Named outright: scripts/run.sh turns both off in the same build folder.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRUMO_BUILD_TESTS=ON -DSTRUMO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest -j "$jobs" --output-on-failure --timeout 300)

# With a packager's own home page, to show that the core's expected output
# follows the build's settings: checked in the build the core gets anyway
# rather than in a third one.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DSTRUMO_SANITIZE=ON -DSTRUMO_BUILD_UI=OFF -DSTRUMO_BUILD_BENCHMARKS=OFF \
    -DSTRUMO_HOME_PAGE=https://other.example.net >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest -j "$jobs" --output-on-failure --timeout 300)

echo "Linux build and tests, then the core under the sanitizers: $((SECONDS - linux_start)) s"

windows_start=$SECONDS
bash scripts/test-windows.sh
echo "Windows build and tests under Wine: $((SECONDS - windows_start)) s"
