#!/usr/bin/env bash
# Builds everything and runs every benchmark: the core, a click through the
# window and the window's creation (offscreen), then start-up under a virtual
# X server against a bare Qt program. Prints figures only; nothing passes or
# fails on them. docs/PERFORMANCE.md says how to read them.
# Usage: scripts/bench.sh [build-dir]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
source "$root/scripts/deps.sh" --tests

# The preset "default", the build the tests use.
(cd "$root" && cmake --preset default -B "$build" >/dev/null)
cmake --build "$build" -j "$(nproc)"

echo "== machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
    "Qt $(pkg-config --modversion Qt6Core), load average $(cut -d' ' -f1-3 /proc/loadavg)"

for program in core_benchmarks click_benchmarks startup_benchmarks; do
    echo "== $program"
    # Repetitions in random order, so that a drift of the machine hits both
    # sides of a ratio alike; the ratios are those of the medians.
    "$build/benchmarks/$program" --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true
done

echo "== start-up under Xvfb: A = Strumo, B = the floor (a bare Qt program, same dialog)"
# An empty folder, so that both file dialogs list the same nothing.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
    "$build/benchmarks/startup_timer" --runs 15 "$build/ui/qt/strumo" "$build/benchmarks/startup_floor")
