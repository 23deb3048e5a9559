# shellcheck shell=bash
# What Orca says, read from its debug log: the "SPEECH OUTPUT:" lines since a
# mark, and the program's table of what it must say (strumo_spoken_names).
# Sourced by orca-test.sh and orca-page-test.sh after session.sh; `log` names
# Orca's log.

mark=0 # lines of the log already read

# Everything Orca said since the mark, one utterance a line.
# shellcheck disable=SC2154 # log is set by session.sh's run_inside_session
said() {
    tail -n +"$((mark + 1))" "$log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*\$/\1/p"
}

set_mark() {
    mark=$(wc -l <"$log")
}

# True when everything Orca said since the mark holds each of "$@".
said_all() {
    local spoken fragment
    spoken=$(said | tr '\n' ' ')
    for fragment in "$@"; do
        [[ $spoken == *"$fragment"* ]] || return 1
    done
}

# Waits for each of "$@" to be said; on failure shows what was said instead.
expect_said() {
    local what=$1
    shift
    local tries
    for ((tries = 200; tries > 0; tries--)); do
        said_all "$@" && return 0
        sleep 0.1
    done
    echo "Orca said, for $what:" >&2
    said | sed 's/^/    /' >&2
    fail "$what: expected $(printf '"%s" ' "$@")"
}

# Fails unless exactly one utterance since the mark holds "$1".
said_once() {
    local times
    times=$(said | grep -cF -- "$1" || true)
    ((times == 1)) || { said | sed 's/^/    /' >&2; fail "\"$1\" was said $times times"; }
}

# Reads the table $1 into stop_object, stop_name, stop_role,
# stop_description, stop_state (one entry per Tab stop), group_of (the
# panel's name by the stop where the focus enters it), title, prompt_title
# (the output file's prompt), status_of (each
# status text by its name), confirm_caption, confirm_question, confirm_ok
# (its OK button), error_text, about_texts (the About box's texts),
# about_field_name and about_field_text: the sourcing script reads them.
declare -a stop_object stop_name stop_role stop_description stop_state about_texts
declare -A group_of status_of
# shellcheck disable=SC2034
read_table() {
    # Tabs made into unit separators: two tabs in a row stand for an empty
    # field, where read would take them for one.
    while IFS=$'\x1f' read -r kind a b c d e; do
        case $kind in
        title) title=$a ;;
        prompt) prompt_title=$a ;;
        stop)
            stop_object+=("$a")
            stop_name+=("$b")
            stop_role+=("$c")
            stop_description+=("$d")
            stop_state+=("$e")
            ;;
        group) group_of[$a]=$b ;;
        status) status_of[$a]=$b ;;
        confirm) confirm_caption=$a confirm_question=$b confirm_ok=$c ;;
        error) error_text=$a ;;
        about) about_texts+=("$a") ;;
        aboutfield) about_field_name=$a about_field_text=$b ;;
        esac
    done < <(tr '\t' '\037' <"$1")
    ((${#stop_name[@]} > 0)) || fail "no Tab stop in the program's table"
    [[ -n ${prompt_title-} ]] || fail "no prompt title in the program's table"
}

focus=0 # the stop that has the focus
declare -a stop_said # what Orca said at each stop it was tabbed to

# Tabs to the next stop and checks that Orca says what stop_fragments (the
# sourcing script's) gives for it.
# shellcheck disable=SC2034 # stop_said: orca-test.sh compares what was said
tab_and_check() {
    local next=$(((focus + 1) % ${#stop_name[@]}))
    local fragments
    mapfile -t fragments < <(stop_fragments "$next")
    set_mark
    xdotool key Tab
    expect_said "Tab stop $next (${stop_object[next]})" "${fragments[@]}"
    stop_said[next]=$(said | tr '\n' ' ')
    focus=$next
}
