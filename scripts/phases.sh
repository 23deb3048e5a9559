#!/usr/bin/env bash
# Sourced by the test scripts. `phase NAME COMMAND...` runs COMMAND and notes
# how long it took; `print_phases` prints the notes, phase by phase. A script
# started by another (test-windows.sh by test.sh) adds its phases to its
# caller's notes, through STRUMO_PHASES.
if [[ -z ${STRUMO_PHASES:-} ]]; then
    STRUMO_PHASES=$(mktemp)
    export STRUMO_PHASES
    phases_owner=1
fi

phase()
{
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    printf '%5d s  %s\n' $((SECONDS - start)) "$name" | tee -a "$STRUMO_PHASES"
}

print_phases()
{
    [[ -n ${phases_owner:-} ]] || return 0
    echo "== time per phase (wall clock, $(nproc) cores, load average now $(cut -d' ' -f1-3 /proc/loadavg))"
    cat "$STRUMO_PHASES"
    printf '%5d s  in all\n' "$SECONDS"
    rm -f "$STRUMO_PHASES"
}
