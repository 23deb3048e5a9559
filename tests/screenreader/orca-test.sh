#!/usr/bin/env bash
# Runs Strumo under Orca, as a blind guitarist would, and checks what Orca
# says: each Tab stop of the main window speaks its name (a chord button its
# fingering, a check box its state), no two stops and no two strings of a
# fingering sound alike to a French voice (espeak-ng), a status change is
# spoken once while the focus stays on a button, and the confirmation and
# error boxes are announced.
# What Orca says is read from its debug log, the "SPEECH OUTPUT:" lines.
#
# Usage: orca-test.sh <strumo> <strumo_spoken_names>
# Exit 0 on success, 77 (skip) when the session cannot run here, 1 on failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
source "$here/speech.sh"

if [[ ${1-} != --inside ]]; then
    (($# == 2)) || { echo "usage: $0 <strumo> <strumo_spoken_names>" >&2; exit 2; }
    check_session_tools
    work=$(mktemp -d)
    group=
    # Whatever the session leaves behind, in its own process group, goes too.
    # STRUMO_KEEP_SESSION=1 keeps the logs for a look afterwards.
    trap '[ -z "$group" ] || kill -- -"$group" 2>/dev/null || true
          [ -n "${STRUMO_KEEP_SESSION-}" ] && echo "logs kept in $work" || rm -rf "$work"' EXIT
    QT_QPA_PLATFORM=offscreen "$2" >"$work/expected.tsv" || fail "strumo_spoken_names failed"
    run_inside_session "$1" "$work"
fi

strumo=$2
work=$3
open_session "$work"

# --- What Orca says, and the program's own table (speech.sh) --------------

read_table "$work/expected.tsv"

# Orca's own words, in French, for what the table names in English.
declare -A role_word=([button]=bouton [check]='case à cocher' [text]=texte)
declare -A state_word=([checked]=cochée [unchecked]='non cochée')

# The fragments Orca must say when stop $1 gets the focus.
stop_fragments() {
    local i=$1
    printf '%s\n' "${stop_name[i]}" "${role_word[${stop_role[i]}]}" "${stop_description[i]}"
    [ -z "${stop_state[i]}" ] || printf '%s\n' "${state_word[${stop_state[i]}]}"
}

# Tabs on to the stop of the control named $1.
tab_to() {
    while [[ ${stop_object[focus]} != "$1" ]]; do
        tab_and_check
    done
}

# --- The session ------------------------------------------------------------

output=$work/tablatures.txt
: >"$output"
set_mark
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb start "$strumo" 2>"$work/strumo.err"
strumo_pid=${session_pids[-1]}

# The start-up file dialog: its file name field has the focus.
expect_said "the start-up file dialog" "$prompt_title"
xdotool type --delay 20 "$output"
wait_quiet "$log"
xdotool key Return

# The main window: its title and its first control, then the outcome of the
# dialog, which names the file.
expect_said "the main window" "$title" "$(stop_fragments 0 | head -1)" "$output"

# Every stop, all the way round to the first one again.
for ((n = 0; n < ${#stop_name[@]}; n++)); do
    tab_and_check
done

# What Orca said of each stop, as a French voice says it: no two stops sound
# alike (the fields of the high and the low string among them), nor two
# strings of one fingering.
phonemes() {
    espeak-ng -v fr -x -q -- "$1" </dev/null | tr -s ' \n' ' '
}
declare -A stop_heard
for ((n = 0; n < ${#stop_name[@]}; n++)); do
    sound=$(phonemes "${stop_said[n]}")
    [[ -z ${stop_heard[$sound]-} ]] ||
        fail "Orca said \"${stop_said[n]}\" of ${stop_object[n]}, which sounds as" \
            "\"${stop_said[stop_heard[$sound]]}\" of ${stop_object[stop_heard[$sound]]}: /$sound/"
    stop_heard[$sound]=$n
    [[ -n ${stop_description[n]} ]] || continue
    declare -A part_heard=()
    while IFS= read -r part; do
        sound=$(phonemes "$part")
        [[ -z ${part_heard[$sound]-} ]] ||
            fail "in the fingering of ${stop_object[n]}, \"$part\" sounds as \"${part_heard[$sound]}\": /$sound/"
        part_heard[$sound]=$part
    done <<<"${stop_description[n]//, /$'\n'}"
    unset part_heard
done

# A status change while the focus stays on "Nouvelle ligne...": spoken once.
tab_to Button9
set_mark
xdotool key space
expect_said "the status after a new line" "${status_of[newline]}"
status_mark=$mark
tab_and_check
mark=$status_mark
said_once "${status_of[newline]}"

# The About box: every text once.
tab_to Button7
set_mark
xdotool key space
# Orca 43 says the line of a wholly selected field without its last
# character, whatever Qt reports: the field's text is checked without it.
about_said=("${about_texts[@]}" "$about_field_name" "${about_field_text%?}")
expect_said "the About box" "${about_said[@]}"
about_mark=$mark
xdotool key Return
expect_said "the return to the main window" "${stop_name[focus]}"
mark=$about_mark
for text in "${about_said[@]}"; do
    said_once "$text"
done

# "Quitter", then "Annuler" in the confirmation box.
tab_to Button6
set_mark
xdotool key space
expect_said "the confirmation box" "$confirm_caption" "$confirm_question"
set_mark
xdotool key Escape
expect_said "the return to the main window" "${stop_name[focus]}"

# "Fichier de sortie": OK to close the file, then a full disk.
tab_to Button4
set_mark
xdotool key space
expect_said "the confirmation box" "$confirm_caption" "$confirm_question"
set_mark
xdotool key Return
expect_said "the file dialog" "$prompt_title"
xdotool key ctrl+a
xdotool type --delay 20 /dev/full
wait_quiet "$log"
set_mark
xdotool key Return
expect_said "the error box" "$error_text"
set_mark
xdotool key Return
expect_said "the status after the failed opening" "${status_of[nofile]}"
status_mark=$mark
tab_and_check # anything said twice would come before the next stop's name
mark=$status_mark
said_once "${status_of[nofile]}"

# The window's own close: the program ends.
xdotool key alt+F4
wait_until 20 gone "$strumo_pid" || fail "Strumo did not end on Alt+F4"
echo "Orca spoke all ${#stop_name[@]} Tab stops, the status changes and both boxes."
