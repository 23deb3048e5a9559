#!/usr/bin/env bash
# The page's benchmarks in Debian's Chromium, each side by side with its
# floor, the two sides in turns (benchmarks/web/bench.js): first contentful
# paint, cold and warm, against a bare page loading the same fonts; what a
# first visit transfers against the desktop strumo.exe; one chord click in
# the page against the Qt window; Lighthouse's scores, mobile and desktop.
# Figures only; nothing passes or fails on them. docs/PERFORMANCE.md says
# how to read them.
# Usage: scripts/bench-web.sh [runs] [--paint-only]   (default: 15 runs)
# --paint-only: the first contentful paint alone, which needs neither
# strumo.exe nor the Qt benchmark nor Lighthouse, so that many pairs of
# visits fit in a few minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
only=${2:-}
source "$root/scripts/deps.sh" --tests
cd "$root"

if [[ $only == --paint-only ]]; then
    cmake --preset default >/dev/null
    cmake --build build -j "$(nproc)" --target strumo_web strumo_web_driver
    bash tests/web/prepare.sh build/tests/web/driver build/web/page
    NODE_PATH=$root/build/tests/web/driver exec node benchmarks/web/bench.js --paint-only build/web/page "$runs"
fi

# The page as it ships (built by the preset "default" into build/web/page)
# with the web tests' playwright-core from their lock file, strumo.exe as it
# ships (preset "windows-release"), and the Qt window's click benchmark.
cmake --preset windows-release >/dev/null
cmake --build build-windows-release -j "$(nproc)" --target strumo
cmake --preset default >/dev/null
cmake --build build -j "$(nproc)" --target strumo_web strumo_web_driver click_benchmarks
bash tests/web/prepare.sh build/tests/web/driver build/web/page
# Lighthouse, pinned by the benchmarks' own lock file, installed into the
# build folder; it drives Debian's Chromium.
lighthouse=build/benchmarks/web
mkdir -p "$lighthouse"
cp benchmarks/web/package.json benchmarks/web/package-lock.json "$lighthouse/"
if ! cmp -s "$lighthouse/package-lock.json" "$lighthouse/node_modules/.strumo-lock" 2>/dev/null; then
    npm ci --prefix "$lighthouse" --no-audit --no-fund
    cp "$lighthouse/package-lock.json" "$lighthouse/node_modules/.strumo-lock"
fi

NODE_PATH=$root/build/tests/web/driver exec node benchmarks/web/bench.js build/web/page \
    build-windows-release/ui/win32/strumo.exe build/benchmarks/click_benchmarks "$runs" \
    "$lighthouse/node_modules/lighthouse/cli/index.js"
