#!/usr/bin/env bash
# The page's benchmarks in Debian's Chromium, each side by side with its
# floor, the two sides in turns (benchmarks/web/bench.js): the first window
# painted against a bare page loading the same fonts; the gzip size of the
# page, its script and its .wasm against the desktop strumo.exe; one chord
# click in the page against the Qt window. Figures only; nothing passes or
# fails on them. docs/PERFORMANCE.md says how to read them.
# Usage: scripts/bench-web.sh [runs]   (default: 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
source "$root/scripts/deps.sh" --tests
cd "$root"

# The page as it ships (built by the preset "default" into build/web/page)
# with the web tests' playwright-core from their lock file, strumo.exe as it
# ships (preset "windows-release"), and the Qt window's click benchmark.
cmake --preset windows-release >/dev/null
cmake --build build-windows-release -j "$(nproc)" --target strumo
cmake --preset default >/dev/null
cmake --build build -j "$(nproc)" --target strumo_web strumo_web_driver click_benchmarks
bash tests/web/prepare.sh build/tests/web/driver build/web/page

NODE_PATH=$root/build/tests/web/driver exec node benchmarks/web/bench.js build/web/page \
    build-windows-release/ui/win32/strumo.exe build/benchmarks/click_benchmarks "$runs"
