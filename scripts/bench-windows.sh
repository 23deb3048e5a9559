#!/usr/bin/env bash
# Start-up of the Windows program under Wine, against its floor: from the
# start of the process to its first window mapped on the X display (the
# open-file dialog, which comes before the main window), for strumo.exe and
# for a bare Win32 program showing the same dialog; then the executables'
# sizes. Prints figures only; nothing passes or fails on them.
# Usage: scripts/bench-windows.sh [build-dir] [runs]   (default: build-windows-bench, 9)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows-bench}")
runs=${2:-9}
source "$root/scripts/deps.sh" g++-mingw-w64-x86-64-posix wine xvfb xauth xdotool
[[ -n ${STRUMO_INSIDE_DISPLAY:-} ]] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
    -DSTRUMO_BUILD_TESTS=OFF -DSTRUMO_BUILD_BENCHMARKS=ON >/dev/null
[[ -n ${STRUMO_INSIDE_DISPLAY:-} ]] || cmake --build "$build" -j "$(nproc)" --target strumo bare_open_dialog

measure() {
    local prefix=$build/wine-prefix-bench
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    mkdir -p "$prefix"
    # One warm Wine session for every run: what is timed is the program.
    wineserver -p600 >/dev/null 2>&1 || true
    wine wineboot --init >/dev/null 2>&1
    for program in strumo bare_open_dialog; do
        local exe times=()
        exe=$(find "$build" -name "$program.exe" | head -n1)
        for _ in $(seq "$runs"); do
            local start end pid
            start=$(date +%s%N)
            wine "$exe" >/dev/null 2>&1 &
            pid=$!
            until xdotool search --onlyvisible --name 'Selectionne le fichier' >/dev/null 2>&1; do sleep 0.005; done
            end=$(date +%s%N)
            times+=($(((end - start) / 1000000)))
            kill -9 "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            while xdotool search --name 'Selectionne le fichier' >/dev/null 2>&1; do sleep 0.05; done
        done
        local sorted
        sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
        echo "$program: median $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p") ms to the dialog (runs: $sorted)"
        echo "$program.exe: $(stat -c %s "$exe") bytes"
    done
    wineserver -k 2>/dev/null || true
}
export build runs
# xvfb-run starts this script again inside the display: its sh would drop an
# exported function.
if [[ -n ${STRUMO_INSIDE_DISPLAY:-} ]]; then
    measure
else
    echo "== start-up under Wine $(wine --version 2>/dev/null), load average $(cut -d' ' -f1-3 /proc/loadavg)"
    STRUMO_INSIDE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
