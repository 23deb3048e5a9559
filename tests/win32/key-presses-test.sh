#!/usr/bin/env bash
# Key presses through X, as a person's: 60 presses of Alt+B, 20 ms apart, on
# the window under Wine make 60 blank columns; none is lost.
# Usage: key-presses-test.sh WINE-RUN PREFIX SHOWCASE.EXE READER.EXE VERSION   (on an X display)
set -euo pipefail
wine_run=$1 prefix=$2 showcase=$3 reader=$4 caption="Strumo $5"
"$wine_run" "$prefix" "$showcase" 120 empty >/dev/null 2>&1 &
shown=
for _ in $(seq 600); do
    shown=$(xdotool search --onlyvisible --name "^${caption//./\\.}\$" 2>/dev/null | head -n1) && [ -n "$shown" ] && break
    sleep 0.1
done
[ -n "$shown" ] || { echo "FAIL: the window never showed" >&2; exit 1; }
# With no window manager, the focus is given, not asked for.
xdotool windowfocus --sync "$shown"
sleep 1
xdotool key --delay 20 $(printf 'alt+b %.0s' $(seq 60))
sleep 1
row=$("$wine_run" "$prefix" "$reader" "$caption" Edit2)
# Alt+Q quits, and the window goes before the keys are let go: sent to it,
# their release fails with the window and leaves Alt and Q held on this
# display, under every key of the next test that gets it. Through the
# keyboard itself, released whatever happens.
xdotool windowfocus --sync "$shown" key alt+q 2>/dev/null || true
xdotool keyup alt q 2>/dev/null || true
echo "string e after 60 presses: '$row' (${#row} columns)"
[ "${#row}" -eq 60 ] || { echo "FAIL: ${#row} columns for 60 presses" >&2; exit 1; }
