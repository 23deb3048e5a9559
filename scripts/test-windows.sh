#!/usr/bin/env bash
# Builds Strumo for Windows with Debian's mingw-w64 (the preset "windows") and
# runs its tests under Wine, in Wine prefixes made fresh for this run. The
# tests that open windows run side by side, each on a virtual X display of its
# own and in a Wine prefix of its own. scripts/test.sh runs the build
# (--build) and the tests (--tests) as two steps, each beside other work.
# Usage: scripts/test-windows.sh [--build | --tests] [build-dir]   (default: both; build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
steps=both
if [[ ${1:-} == --build || ${1:-} == --tests ]]; then
    steps=${1#--}
    shift
fi
build=$(realpath -m "${1:-build-windows}")
source scripts/deps.sh --tests
source scripts/phases.sh

# Only this build's own Wine servers are stopped, never another's.
stop_wine()
{
    local prefix
    for prefix in "$build"/wine-prefix "$build"/wine-prefix-display*; do
        [[ ! -d $prefix ]] || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
}

if [[ $steps != tests ]]; then
    # The build's test discovery makes the prefix the tests then use.
    stop_wine
    rm -rf "$build"/wine-prefix "$build"/wine-prefix-display*
    configure() { cmake --preset windows -B "$build" >/dev/null; }
    phase "Windows: configure" configure
    phase "Windows: build" cmake --build "$build" -j "$(nproc)"
fi
[[ $steps != build ]] || exit 0

# Two displays: each window test holds one for its whole run (the resource
# "displays" of its RESOURCE_GROUPS), so two run at once and never meet.
displays=2
work=$(mktemp -d)
servers=()
finish()
{
    stop_wine
    ((${#servers[@]} == 0)) || kill "${servers[@]}" 2>/dev/null || true
    rm -rf "$work"
}
# A server left from the build may run at the build's priority: the tests
# start their own.
stop_wine
rm -rf "$build"/wine-prefix-display*
trap finish EXIT

# Virtual X servers, each large enough for the main window at 200 %; each
# writes its display number once it is ready.
start_displays()
{
    local i number ids=()
    for ((i = 0; i < displays; i++)); do
        Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$work/display-$i" 2>"$work/xvfb-$i.log" &
        servers+=($!)
    done
    for ((i = 0; i < displays; i++)); do
        for _ in $(seq 100); do
            number=$(head -n1 "$work/display-$i")
            [[ -z $number ]] || break
            sleep 0.1
        done
        [[ -n $number ]] || { cat "$work/xvfb-$i.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
        ids+=("{\"id\": \"$number\", \"slots\": 1}")
    done
    local IFS=,
    echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"displays\": [${ids[*]}]}]}" >"$work/displays.json"
    # The tests that need no display of their own still find one.
    DISPLAY=:$(head -n1 "$work/display-0")
    export DISPLAY
}
start_displays
# The preset's folder wins over --test-dir: another folder gets the preset's
# test settings (CMakePresets.json, "base") by hand, or ctest would test
# build-windows while this script builds and cleans the other.
tests=(--preset windows)
[[ $build == $(realpath -m build-windows) ]] || tests=(--test-dir "$build" --output-on-failure --timeout 300)
# One test more than displays: a window test spends much of its time waiting
# for Wine and the X server, which a test that needs no display fills.
phase "Windows: tests under Wine" \
    ctest "${tests[@]}" -j $((displays + 1)) --resource-spec-file "$work/displays.json"
print_phases
