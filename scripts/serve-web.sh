#!/usr/bin/env bash
# Builds the page (the preset "web", with Debian's emscripten, into
# build-web/page) and serves its folder on this computer only, for a person to
# try it in Chromium, with the headers a deployment sends (scripts/serve-web.mjs:
# the page's Content-Security-Policy with frame-ancestors 'none', nosniff,
# no-cache with ETags so that a new version is seen, gzip).
# Usage: scripts/serve-web.sh [port]   (default: 8080)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
source "$root/scripts/deps.sh" emscripten fonttools python3-fonttools python3-brotli
command -v node >/dev/null || source "$root/scripts/deps.sh" nodejs
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web
# On 127.0.0.1 alone: no other machine reaches the server, and a page from
# http://127.0.0.1 is a secure context, which the file pickers need (from
# the machine's name or address over plain http it would not be).
echo
echo "Ouvrez http://127.0.0.1:$port/ dans Chromium (ou Chrome, Edge, Opera, Brave). Ctrl+C arrête le serveur."
exec node "$root/scripts/serve-web.mjs" "$root/build-web/page" "$port"
