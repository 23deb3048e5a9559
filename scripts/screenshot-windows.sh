#!/usr/bin/env bash
# Photographs the Windows main window under Wine, on a virtual X server with a
# window manager (openbox), into docs/screenshot-windows.png: its client area,
# 700 x 500, with a few chords placed. Prints where the window stands.
# Usage: scripts/screenshot-windows.sh [build-dir]   (default: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
source "$root/scripts/deps.sh" g++-mingw-w64-x86-64-posix wine fonts-wine xvfb xauth openbox xdotool imagemagick
[ -f "$build/CMakeCache.txt" ] || (cd "$root" && cmake --preset windows -B "$build" >/dev/null)
cmake --build "$build" --target win32_window_showcase
# The main window's caption carries the build's version.
version=$(sed -n 's/.*ProgramVersion = "\(.*\)";/\1/p' "$build/generated/ProgramInfo.h")
prefix=$build/wine-prefix-screenshot
target=$root/docs/screenshot-windows.png
mkdir -p "$root/docs"

shoot() {
    openbox >/dev/null 2>&1 &
    local wm=$!
    "$root/cmake/wine-run.sh" "$prefix" "$build/tests/win32/win32_window_showcase.exe" 60 >/dev/null 2>&1 &
    local shown=
    for _ in $(seq 600); do
        shown=$(xdotool search --onlyvisible --name "^Strumo ${version//./\\.}\$" 2>/dev/null | head -n1) &&
            [ -n "$shown" ] && break
        sleep 0.1
    done
    [ -n "$shown" ] || { echo "the window never showed" >&2; exit 1; }
    sleep 2 # the window manager's frame and Wine's first paint
    xdotool getwindowgeometry "$shown"
    import -window "$shown" "$target"
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    kill "$wm" 2>/dev/null || true
}
export root build prefix target version
# xvfb-run starts this script again inside the display: its sh would drop an
# exported function.
if [[ -n ${STRUMO_INSIDE_DISPLAY:-} ]]; then
    shoot
else
    STRUMO_INSIDE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" "$@"
    echo "wrote $target ($(identify -format '%wx%h' "$target"))"
fi
