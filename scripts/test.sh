#!/usr/bin/env bash
# Builds everything and runs every test: the whole program once (the preset
# "default"), the core's tests again under AddressSanitizer and UBSan
# ("sanitize"), the Windows build under Wine (scripts/test-windows.sh), and the
# page, which the preset "default" builds too (into build/web/page), in
# Debian's Chromium.
# Prints how long each phase took, and the total. What CI runs (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh --tests
source scripts/phases.sh
jobs=$(nproc)
configure() { cmake --preset "$1" >/dev/null; }

# Two lanes share the processors. The first builds the Linux program, with
# the page (cross-built by the same build), and runs the tests. The second,
# at a lower priority, builds what the later tests need, so that no test that
# counts on time loses the processor to it and it takes what the first lane
# leaves: the tests wait much of their time (for the screen reader's speech
# above all). It builds the Windows build, whose tests end the run, then the
# core under the sanitizers, whose tests count on no time: after it, not
# beside it, since even at the lowest priority they would hold it back.
work=$(mktemp -d)
# The lane runs in a process group of its own (job control, set -m, for
# just this one start), so that ending it ends everything it started: its
# builds, its tests and their servers, not only its own shell.
set -m
(
    nice -n 10 bash scripts/test-windows.sh --build
    touch "$work/windows-built"
    # Only the core, and only its tests: the window and the tables are not built.
    phase "Sanitizers: configure" configure sanitize
    phase "Sanitizers: build" nice -n 10 cmake --build --preset sanitize -j "$jobs"
    phase "Sanitizers: tests" nice -n 10 ctest --preset sanitize -j "$jobs"
) </dev/null >"$work/second-lane.log" 2>&1 &
second_lane=$!
set +m
# The second lane's output shows once it is done, or as soon as this script
# stops on a failure.
show_second_lane() { echo "== the second lane: the Windows build, the sanitizers"; cat "$work/second-lane.log"; }
end_second_lane() { kill -- -"$second_lane" 2>/dev/null || true; wait "$second_lane" 2>/dev/null || true; }
trap 'end_second_lane; show_second_lane; rm -rf "$work"' EXIT
# Waits for the second lane to have built what `$1` marks. A lane that ended
# without it failed: its status stops this script.
until_built() {
    until [[ -e $work/$1 ]]; do
        kill -0 "$second_lane" 2>/dev/null || wait "$second_lane"
        sleep 1
    done
}

phase "Linux: configure" configure default
phase "Linux: build" cmake --build --preset default -j "$jobs"
# The page's tests are their own phase.
phase "Linux: tests" ctest --preset default -j "$jobs" --label-exclude web
phase "Web: tests" ctest --preset default -j "$jobs" --label-regex web
until_built windows-built
bash scripts/test-windows.sh --tests
wait "$second_lane"
trap 'rm -rf "$work"' EXIT
show_second_lane
print_phases
