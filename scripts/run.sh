#!/usr/bin/env bash
# Builds Strumo and starts it. Neither the tests nor the benchmarks are
# configured, so their libraries are not needed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRUMO_BUILD_TESTS=OFF -DSTRUMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target strumo
exec build/ui/qt/strumo
