#!/usr/bin/env bash
# Makes the web tests ready to run: the page built (the preset "web", into
# build-web/page) and the driver's packages installed from the lock file.
# STRUMO_WEB_PAGE names a page folder of one's own instead of building one.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z ${STRUMO_WEB_PAGE:-} ]]; then
    cmake --preset web >/dev/null
    cmake --build --preset web
fi
# npm ci wipes and reinstalls: only when the lock file is not the one installed.
cd tests/web
if ! cmp -s package-lock.json node_modules/.strumo-lock 2>/dev/null; then
    npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.strumo-lock
fi
[[ -x ${STRUMO_CHROMIUM:-/usr/bin/chromium} ]] || { echo "No Chromium: bash scripts/deps.sh --tests installs Debian's" >&2; exit 1; }
