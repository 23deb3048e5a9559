#!/usr/bin/env bash
# Start-up of the Windows program under Wine, against its floor: from the
# start of the process to its first window shown on the X display (the
# open-file dialog, which comes before the main window), for strumo.exe (A)
# and for a bare Win32 program showing the same dialog (B). The two run in
# turns, A B A B ..., in one warm Wine session, so that a drift of the machine
# reaches both alike; one pair first, not counted, warms the session. For each
# side: the time to the dialog, and the processor time the program has used
# by then (all its threads; on a busy machine it varies less than the time on
# the clock): median, minimum and maximum, the ratios of the medians, and the
# executables' sizes. Figures only; nothing passes or fails on them.
# Usage: scripts/bench-windows.sh [build-dir] [runs]   (default: build-windows-release, 11)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows-release}")
runs=${2:-11}
source "$root/scripts/deps.sh" g++-mingw-w64-x86-64-posix wine xvfb xauth xdotool
if [[ -z ${STRUMO_INSIDE_DISPLAY:-} ]]; then
    (cd "$root" && cmake --preset windows-release -B "$build" >/dev/null)
    cmake --build "$build" -j "$(nproc)" --target strumo bare_open_dialog
fi

# Prints the milliseconds from the start of `wine EXE` to its dialog shown,
# then the processor time the program had used by then, in milliseconds.
time_to_dialog()
{
    local start end pid used=0 task run
    start=$(date +%s%N)
    wine "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name 'Selectionne le fichier' >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    # wine becomes the program in the same process: its threads' run times, in ns.
    for task in /proc/"$pid"/task/*/schedstat; do
        read -r run _ <"$task" 2>/dev/null && used=$((used + run))
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    while xdotool search --name 'Selectionne le fichier' >/dev/null 2>&1; do sleep 0.05; done
    echo $(((end - start) / 1000000)) $((used / 1000000))
}

# "A/B" of two numbers, to two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The median of the numbers given (the lower middle one of an even count).
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# "median ms (min-max)" of the numbers given.
summary()
{
    local sorted
    mapfile -t sorted < <(printf '%s\n' "$@" | sort -n)
    echo "$(median "$@") ms (${sorted[0]}-${sorted[-1]})"
}

measure()
{
    local prefix=$build/wine-prefix-bench strumo bare
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    mkdir -p "$prefix"
    # One warm Wine session for every run: what is timed is the program.
    wineserver -p600 >/dev/null 2>&1 || true
    wine wineboot --init >/dev/null 2>&1
    strumo=$(find "$build" -name strumo.exe -path '*/ui/win32/*' | head -n1)
    bare=$(find "$build" -name bare_open_dialog.exe | head -n1)
    # Both dialogs list the same empty folder.
    local scratch
    scratch=$(mktemp -d)
    cd "$scratch"
    time_to_dialog "$strumo" >/dev/null
    time_to_dialog "$bare" >/dev/null
    local a=() b=() a_cpu=() b_cpu=() i times
    for ((i = 0; i < runs; i++)); do
        read -r -a times <<<"$(time_to_dialog "$strumo")"
        a+=("${times[0]}") a_cpu+=("${times[1]}")
        read -r -a times <<<"$(time_to_dialog "$bare")"
        b+=("${times[0]}") b_cpu+=("${times[1]}")
    done
    echo "A strumo.exe:           $(summary "${a[@]}") to the dialog, $(summary "${a_cpu[@]}") processor time"
    echo "B bare_open_dialog.exe: $(summary "${b[@]}") to the dialog, $(summary "${b_cpu[@]}") processor time"
    echo "runs in order, A then B: $(paste -d/ <(printf '%s\n' "${a[@]}") <(printf '%s\n' "${b[@]}") | tr '\n' ' ')"
    echo "ratios of the medians A/B: $(ratio "$(median "${a[@]}")" "$(median "${b[@]}")") to the dialog," \
        "$(ratio "$(median "${a_cpu[@]}")" "$(median "${b_cpu[@]}")") processor time"
    echo "sizes: strumo.exe $(stat -c %s "$strumo") bytes, bare_open_dialog.exe $(stat -c %s "$bare") bytes"
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
export build runs
# xvfb-run starts this script again inside the display: its sh would drop an
# exported function.
if [[ -n ${STRUMO_INSIDE_DISPLAY:-} ]]; then
    measure
else
    echo "== start-up under Wine $(wine --version 2>/dev/null), $runs runs each, in turns;" \
        "load average $(cut -d' ' -f1-3 /proc/loadavg)"
    STRUMO_INSIDE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
