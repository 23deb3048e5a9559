#!/bin/sh
# Runs a Windows program under Wine, in the given prefix, made on first use.
# The emulator of the mingw-w64 toolchain: ctest and test discovery call it.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
set -eu
prefix=$1
shift
# A Wine (8.0) session keeps to the display it started on, and a window test to
# its display: a test given a display gets a prefix of its own for it, where
# no other test's program runs meanwhile.
. "$(dirname "$0")/test-display.sh"
[ -z "$test_display" ] || prefix=$prefix-display$test_display
export WINEPREFIX="$prefix" WINEDEBUG=-all
# No Mono or Gecko prompt, no menu entries written into $HOME.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

mkdir -p "$prefix"
# Wine's server and session helpers keep whatever output they were started
# with open: started by the program itself, they would hold ctest's pipe open
# and hang it. So they start here first, with /dev/null as output. The lock
# keeps two tests started at once from both making the prefix.
(
    flock 9
    # 0: a server started now (it stays two minutes after its last program),
    # so its session starts too; 2: one was already running. Neither may keep
    # the lock's descriptor.
    if wineserver -p120 >/dev/null 2>&1 9>&-; then
        wine wineboot --init >/dev/null 2>&1 9>&-
    fi
    # "MS Sans Serif" is a bitmap font Wine ships (Debian's fonts-wine) but
    # does not put in a new prefix; without it a wider face cuts captions.
    fonts=$prefix/drive_c/windows/Fonts
    if [ -d "$fonts" ] && [ ! -e "$fonts/sserife.fon" ] && [ -e /usr/share/wine/fonts/sserife.fon ]; then
        cp /usr/share/wine/fonts/sserife.fon "$fonts/"
    fi
    # A test display has no window manager, and Wine 8.0 would wait two seconds
    # for one at each window it hides (each scenario's end); its windows go
    # unmanaged there. Placement is checked under openbox, in prefixes of its own.
    if [ -n "$test_display" ] && [ ! -e "$prefix/unmanaged" ]; then
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 9>&-
        touch "$prefix/unmanaged"
    fi
) 9>"$prefix.lock"

# A program that opens a window starts Wine's desktop process, which inherits
# the program's output and outlives it: written to files here, the output
# reaches the caller's pipe only once the program has ended, so that ctest
# does not wait for that process to leave.
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
status=0
wine "$@" >"$output/out" 2>"$output/err" || status=$?
cat "$output/out"
cat "$output/err" >&2
exit "$status"
