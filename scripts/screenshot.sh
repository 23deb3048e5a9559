#!/usr/bin/env bash
# Renders the main window under a virtual X server into docs/screenshot.png,
# and as under a dark desktop theme into docs/screenshot-dark.png.
# Usage: scripts/screenshot.sh [build-dir]   (default: build-program, the preset "program"'s)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-program"}
source "$root/scripts/deps.sh" xvfb xauth
[ -f "$build/CMakeCache.txt" ] || (cd "$root" && cmake --preset program -B "$build" >/dev/null)
cmake --build "$build" --target strumo_screenshot
mkdir -p "$root/docs"
for variant in "" --dark; do
    target="$root/docs/screenshot${variant:+-dark}.png"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
        "$build/ui/qt/strumo_screenshot" ${variant:+"$variant"} "$target"
    echo "wrote $target"
done
