#!/usr/bin/env bash
# Key presses through X, as a person's: 60 presses of Alt+B, 20 ms apart, on
# the window under Wine make 60 blank columns; none is lost.
# Usage: key-presses-test.sh WINE-RUN PREFIX SHOWCASE.EXE READER.EXE VERSION   (on an X display)
set -euo pipefail
# A step that fails says so: the test's output is all a failing run leaves.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" ended with $?" >&2' ERR
wine_run=$1 prefix=$2 showcase=$3 reader=$4 caption="Strumo $5"
"$wine_run" "$prefix" "$showcase" 120 empty >/dev/null 2>&1 &
shown=
for _ in $(seq 600); do
    shown=$(xdotool search --onlyvisible --name "^${caption//./\\.}\$" 2>/dev/null | head -n1) &&
        [ -n "$shown" ] && break
    sleep 0.1
done
[ -n "$shown" ] || { echo "FAIL: the window never showed" >&2; exit 1; }
# The columns of string e as Wine has them now; none while the reader cannot
# tell (another Wine program, it may start slowly or miss the window).
columns() { "$wine_run" "$prefix" "$reader" "$caption" Edit2 || true; }
# X takes the keys at once, Wine reads them when it gets to them, which on a
# busy machine can be seconds later: waits, `$2` reads at most, until string
# e has `$1` columns or more.
columns_once()
{
    local row=
    for _ in $(seq "$2"); do
        row=$(columns)
        [ "${#row}" -lt "$1" ] || break
        sleep 0.1
    done
    echo "$row"
}
# With no window manager, the focus is given, not asked for. A key sent
# before Wine has taken it is lost: one press at a time until one makes its
# column; then the count once a press still on its way has come too.
xdotool windowfocus --sync "$shown"
before=
for _ in $(seq 30); do
    xdotool key alt+b
    before=$(columns_once 1 20)
    [ -z "$before" ] || break
done
[ -n "$before" ] || { echo "FAIL: no press reached the window" >&2; exit 1; }
sleep 1
before=$(columns_once 1 20)
presses=()
for ((i = 0; i < 60; i++)); do presses+=(alt+b); done
xdotool key --delay 20 "${presses[@]}"
row=$(columns_once $((${#before} + 60)) 300)
row=${row:${#before}}
# Alt+Q quits, and the window goes before the keys are let go: sent to it,
# their release fails with the window and leaves Alt and Q held on this
# display, under every key of the next test that gets it. Through the
# keyboard itself, released whatever happens.
xdotool windowfocus --sync "$shown" key alt+q 2>/dev/null || true
xdotool keyup alt q 2>/dev/null || true
echo "string e after 60 presses: '$row' (${#row} columns)"
[ "${#row}" -eq 60 ] || { echo "FAIL: ${#row} columns for 60 presses" >&2; exit 1; }
