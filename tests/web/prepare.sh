#!/usr/bin/env bash
# Makes the web tests ready to run: the driver's packages installed from the
# lock file into the build's own driver folder, and the page the build made
# there to be tested. Nothing is written into the source tree.
# Usage: prepare.sh <driver folder> <page folder>
# STRUMO_WEB_PAGE names a page folder of one's own instead of the build's.
set -euo pipefail
driver=$1
page=${STRUMO_WEB_PAGE:-$2}
[[ -f $page/strumo.wasm && -f $page/sw.js ]] ||
    { echo "$page holds no page: build it first (cmake --build --preset default)" >&2; exit 1; }
bash "$(dirname "$0")/install-packages.sh" "$driver"
if [[ ! -x ${STRUMO_CHROMIUM:-/usr/bin/chromium} ]]; then
    echo "No Chromium: bash scripts/deps.sh --tests installs Debian's" >&2
    exit 1
fi
