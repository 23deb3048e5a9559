#!/usr/bin/env bash
# Builds everything and runs every test: the whole program once (the preset
# "default"), then the core's tests again under AddressSanitizer and UBSan
# ("sanitize"), then the Windows build under Wine (scripts/test-windows.sh).
# Prints how long each phase took, and the total. What CI runs (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh --tests
source scripts/phases.sh
jobs=$(nproc)
configure() { cmake --preset "$1" >/dev/null; }

phase "Linux: configure" configure default
phase "Linux: build" cmake --build --preset default -j "$jobs"
phase "Linux: tests" ctest --preset default -j "$jobs"

# Only the core, and only its tests: the window and the tables are not built.
phase "Sanitizers: configure" configure sanitize
phase "Sanitizers: build" cmake --build --preset sanitize -j "$jobs"
phase "Sanitizers: tests" ctest --preset sanitize -j "$jobs"

bash scripts/test-windows.sh
print_phases
