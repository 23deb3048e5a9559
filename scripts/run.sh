#!/usr/bin/env bash
# Builds Strumo and starts it (the preset "program": neither the tests nor the
# benchmarks are configured, so their libraries are not needed), in the home
# folder, as the menu entry starts it: the file dialog first opens there, and
# a bare name typed in it never lands in this source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

cmake --preset program >/dev/null
cmake --build --preset program
program=$PWD/build-program/ui/qt/strumo
cd "$HOME"
exec "$program"
