#!/usr/bin/env bash
# Makes the web tests ready to run: the driver's packages installed from the
# lock file into the build's own driver folder, and the page the build made
# there to be tested. Nothing is written into the source tree.
# Usage: prepare.sh <driver folder> <page folder>
# STRUMO_WEB_PAGE names a page folder of one's own instead of the build's.
set -euo pipefail
driver=$1
page=${STRUMO_WEB_PAGE:-$2}
[[ -f $driver/package-lock.json ]] || { echo "$driver has no package-lock.json: build first" >&2; exit 1; }
[[ -f $page/strumo.wasm && -f $page/sw.js ]] ||
    { echo "$page holds no page: build it first (cmake --build --preset default)" >&2; exit 1; }
# npm ci wipes and reinstalls: only when the lock file is not the one installed.
if ! cmp -s "$driver/package-lock.json" "$driver/node_modules/.strumo-lock" 2>/dev/null; then
    npm ci --prefix "$driver" --no-audit --no-fund
    cp "$driver/package-lock.json" "$driver/node_modules/.strumo-lock"
fi
[[ -x ${STRUMO_CHROMIUM:-/usr/bin/chromium} ]] || { echo "No Chromium: bash scripts/deps.sh --tests installs Debian's" >&2; exit 1; }
