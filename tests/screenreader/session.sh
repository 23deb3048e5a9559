#!/usr/bin/env bash
# A screen-reader session, as a blind user has one: a virtual X server with a
# window manager, a session bus with the accessibility bus, speech-dispatcher
# speaking into a null sound card, and Orca, which writes what it says into
# its debug log. Sourced by orca-test.sh, which drives Strumo inside it.
#
# Everything started here is recorded in session_pids and ended by
# end_session, in reverse order; nothing else is touched.

session_pids=()

# Prints a reason and leaves with ctest's skip code.
skip() {
    echo "SKIP: $*"
    exit 77
}

# Fails the test with a reason, after the log excerpt if any.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every program the session needs, or a skip naming the missing ones.
check_session_tools() {
    local missing=()
    for tool in orca speech-dispatcher espeak-ng dbus-run-session Xvfb openbox xdotool script timeout setsid; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || skip "missing ${missing[*]} (bash scripts/deps.sh --tests installs them)"
    locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8' ||
        skip "no fr_FR.UTF-8 locale (bash scripts/deps.sh --tests generates it)"
}

# A home of its own: speech-dispatcher writes to a null ALSA device, so that a
# machine without a sound card does not lock it up.
prepare_home() {
    local home=$1
    mkdir -p "$home/.config/speech-dispatcher" "$home/run" "$home/orca"
    chmod 700 "$home/run"
    cp /etc/speech-dispatcher/speechd.conf "$home/.config/speech-dispatcher/speechd.conf"
    printf '\nAudioOutputMethod "alsa"\n' >>"$home/.config/speech-dispatcher/speechd.conf"
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$home/.asoundrc"
}

# Starts "$@" in the background, remembered for end_session.
start() {
    "$@" &
    session_pids+=($!)
}

# Waits up to $1 seconds for the command "${@:2}" to succeed; its output is
# not shown.
wait_until() {
    local seconds=$1 tries
    shift
    for ((tries = seconds * 10; tries > 0; tries--)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# True once the process $1 has ended.
gone() { ! kill -0 "$1" 2>/dev/null; }

# Waits, up to 20 seconds, until the file $1 has not grown for a second and a
# half: Orca has said all it had queued. Orca 43 drops events it has fallen
# behind on, so a box that opens while it still echoes typed keys may go
# unannounced; a key that opens one is pressed only once Orca is quiet.
wait_quiet() {
    local file=$1 size last tries quiet=0
    last=$(wc -c <"$file")
    for ((tries = 200; tries > 0 && quiet < 15; tries--)); do
        sleep 0.1
        size=$(wc -c <"$file")
        if ((size == last)); then ((quiet += 1)); else quiet=0 last=$size; fi
    done
}

# A new Xvfb, which writes its number once it is ready; the screen is $2
# (width x height). Sets number.
start_xvfb() {
    local file=$1/display tries lock
    # Two servers started at once can reach for the same display: the one
    # that loses may still give its number and then end, while the other
    # test's server answers on it. One start at a time, each waiting until
    # its server answers, keeps the numbers apart.
    exec {lock}>"${TMPDIR:-/tmp}/strumo-xvfb-start.lock"
    flock "$lock"
    for ((tries = 3; tries > 0; tries--)); do
        : >"$file"
        start Xvfb -displayfd 7 -screen 0 "$2x24" -dpi 96 -nolisten tcp 7>"$file"
        if wait_until 20 grep -q '^[0-9]' "$file"; then
            number=$(head -n 1 "$file")
            # The server answering must be ours, still running.
            wait_until 5 xprop -display ":$number" -root &&
                kill -0 "${session_pids[-1]}" 2>/dev/null && break
        fi
        stop_last
    done
    flock -u "$lock"
    exec {lock}>&-
    ((tries > 0)) || fail "Xvfb gave no display that answers"
}

# Ends the program started last.
stop_last() {
    kill "${session_pids[-1]}" 2>/dev/null || true
    wait "${session_pids[-1]}" 2>/dev/null || true
    unset 'session_pids[-1]'
}

# True when the window manager shows the desktop $1; go_to_desktop asks it to
# first.
on_desktop() { [ "$(xdotool get_desktop 2>/dev/null)" = "$1" ]; }
go_to_desktop() { xdotool set_desktop "$1" 2>/dev/null && on_desktop "$1"; }

# Starts openbox on DISPLAY; fails when it does not come up. Ready once its
# event loop answers: openbox 3.6 announces itself before the end of its
# start, and a window mapped in between is at times never managed, so never
# shown.
# Going to the second desktop and back takes a round through that loop.
start_openbox() {
    start openbox --sm-disable
    wait_until 20 go_to_desktop 1 && xdotool set_desktop 0 && wait_until 20 on_desktop 0
}

# A free display of a new Xvfb with openbox on it; the screen is $2 (width x
# height), 1280x800 unless given. Under load, openbox has at times failed to
# open a display that had just answered, three times running on the same
# display number: the pair is then started afresh on another number.
start_display() {
    local tries number=""
    for ((tries = 3; tries > 0; tries--)); do
        start_xvfb "$1" "${2:-1280x800}"
        export DISPLAY=":$number"
        start_openbox && return 0
        local xvfb=gone
        ! kill -0 "${session_pids[-2]}" 2>/dev/null || xvfb=running
        echo "openbox did not come up on :$number (Xvfb $xvfb); again, on another display" >&2
        # Only openbox goes: its Xvfb keeps its number until the session
        # ends, so that the next Xvfb takes another one.
        stop_last
    done
    fail "openbox did not start"
}

start_speech() {
    start speech-dispatcher --run-single --timeout 0 --log-dir "$1"
    wait_until 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not open its socket"
}

# Orca under script, its debug output on the terminal script gives it: Orca
# then writes it line by line, and script copies it into the log at once. (A
# debug file of Orca 43's own is written a few kilobytes at a time.)
#
# Orca 43 will not start while another Orca of the same user runs: it looks for
# one by name (pgrep -x orca), whatever its session, prints that another
# instance runs and leaves. The Orca of the test before may still be ending,
# so this waits for it; and this session's Orca is ended and waited for by
# end_session, so that it never stops the next test's.
other_orcas() { pgrep -u "$(id -u)" -x orca | tr '\n' ' '; }
no_other_orca() { [ -z "$(other_orcas)" ]; }
start_orca() {
    local log=$1 prefs=$2
    wait_until 30 no_other_orca ||
        fail "another Orca of this user runs (pid $(other_orcas)), and Orca will not start beside it"
    start script -qfec "orca --user-prefs '$prefs' --debug-file /dev/stdout" "$log" >/dev/null
    wait_until 60 grep -q 'SPEECH OUTPUT' "$log" ||
        fail "Orca said nothing at start$(grep -m1 -i 'instance' "$log" 2>/dev/null | sed 's/^/: /')"
    orca_pid=$(pgrep -u "$(id -u)" -x orca -n)
}

end_session() {
    local i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill -- "${session_pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        wait "${session_pids[i]}" 2>/dev/null || true
    done
    session_pids=()
    # Orca outlives the terminal script gives it by a moment, or for good.
    if [[ -n ${orca_pid:-} ]]; then
        kill "$orca_pid" 2>/dev/null || true
        wait_until 10 gone "$orca_pid" || kill -9 "$orca_pid" 2>/dev/null || true
        orca_pid=
    fi
}

# Runs this script again inside a session of its own, `$0 --inside "$@"`: a
# process group of its own (setsid; its id in `group`, for the caller's
# trap), a session bus of its own, and a bound on the whole run. Leaves with
# the session's status.
run_inside_session() {
    local status
    set +e
    setsid timeout -k 5 "${STRUMO_SESSION_LIMIT:-400}" dbus-run-session -- bash "$0" --inside "$@" &
    group=$!
    wait "$group"
    status=$?
    set -e
    ((status != 124)) || echo "FAIL: the session took too long" >&2
    exit "$status"
}

# Inside the session: a French home of its own in the work folder $1, then
# the display, speech-dispatcher and Orca, whose log is `log`; all of it
# ends with the script.
open_session() {
    local work=$1
    export HOME=$work/home XDG_RUNTIME_DIR=$work/home/run XDG_CONFIG_HOME=$work/home/.config
    export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
    export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL=
    unset LC_ALL
    prepare_home "$HOME"
    trap end_session EXIT
    log=$work/orca.log
    start_display "$work"
    start_speech "$work"
    start_orca "$log" "$HOME/orca"
}
