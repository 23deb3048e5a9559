#!/bin/sh
# Runs a Windows program under Wine, in the given prefix, made on first use.
# The emulator of the mingw-w64 toolchain: ctest and test discovery call it.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
set -eu
prefix=$1
shift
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
) 9>"$prefix.lock"

exec wine "$@"
