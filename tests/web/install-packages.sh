#!/usr/bin/env bash
# Installs the web tests' packages (the browser's driver, the JavaScript
# checks' tools) from the lock file into the build's own copy of tests/web,
# so that nothing is written into the source tree. npm ci wipes and
# reinstalls: only when the lock file is not the one installed.
# Usage: install-packages.sh <driver folder>
set -euo pipefail
driver=$1
[[ -f $driver/package-lock.json ]] || { echo "$driver has no package-lock.json: build first" >&2; exit 1; }
if ! cmp -s "$driver/package-lock.json" "$driver/node_modules/.strumo-lock" 2>/dev/null; then
    npm ci --prefix "$driver" --no-audit --no-fund
    cp "$driver/package-lock.json" "$driver/node_modules/.strumo-lock"
fi
