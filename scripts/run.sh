#!/usr/bin/env bash
# Builds Strumo and starts it (the preset "program": neither the tests nor the
# benchmarks are configured, so their libraries are not needed).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

cmake --preset program >/dev/null
cmake --build --preset program
exec build/ui/qt/strumo
