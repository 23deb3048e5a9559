#!/usr/bin/env bash
# Runs the page under Orca in Debian's Chromium, as a blind guitarist would
# open it, and checks what Orca says: each Tab stop of the main window speaks
# its name (a chord button its fingering, a check box its state), the focus
# entering a panel speaks the panel's name, each status is spoken once, and
# the confirmation box's question once. The names are the program's own, as
# the desktop window gives them (strumo_spoken_names).
#
# Usage: orca-page-test.sh <web driver folder> <page folder> <strumo_spoken_names>
# Exit 0 on success, 77 (skip) when the session cannot run here, 1 on failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
source "$here/speech.sh"

if [[ ${1-} != --inside ]]; then
    (($# == 3)) || { echo "usage: $0 <web driver folder> <page folder> <strumo_spoken_names>" >&2; exit 2; }
    check_session_tools
    [[ -x ${STRUMO_CHROMIUM:-/usr/bin/chromium} ]] || skip "no Chromium (bash scripts/deps.sh --tests installs it)"
    [[ -f $2/strumo.js && -d $1/node_modules/playwright-core ]] ||
        fail "no page in $2 or no playwright-core in $1: build, then bash tests/web/prepare.sh $1 $2"
    work=$(mktemp -d)
    group=
    # STRUMO_KEEP_SESSION=1 keeps the logs for a look afterwards.
    trap '[ -z "$group" ] || kill -- -"$group" 2>/dev/null || true
          [ -n "${STRUMO_KEEP_SESSION-}" ] && echo "logs kept in $work" || rm -rf "$work"' EXIT
    QT_QPA_PLATFORM=offscreen "$3" >"$work/expected.tsv" 2>/dev/null || fail "strumo_spoken_names failed"
    run_inside_session "$1" "$2" "$work"
fi

driver=$2
page=$3
work=$4
open_session "$work"
read_table "$work/expected.tsv"

# --- The browser ------------------------------------------------------------

# The page's browser (page-browser.mjs) answers on a pipe of its own. Both
# ends are held open here first, so that no opening waits for the other.
mkfifo "$work/to-browser" "$work/from-browser"
exec {to_browser}<>"$work/to-browser" {from_browser}<>"$work/from-browser"
# Not through start: bash gives a command sent to the background /dev/null
# as its input unless the command itself says otherwise.
node "$here/page-browser.mjs" "$driver" "$page" "$work/profile" \
    <"$work/to-browser" >"$work/from-browser" 2>"$work/browser.err" &
session_pids+=($!)

# Sends the browser one command and waits for its "ok"; its values go into
# the array `answered`.
browser() {
    local answer
    echo "$*" >&"$to_browser"
    read -r -t 60 -a answer <&"$from_browser" || fail "the browser did not answer \"$*\""
    [[ ${answer[0]-} == ok ]] || { cat "$work/browser.err" >&2; fail "the browser, for \"$*\": ${answer[*]}"; }
    answered=("${answer[@]:1}")
}

# --- What the page must make Orca say ---------------------------------------

# Orca's own words, in French, for what the table names in English.
declare -A role_word=([button]=bouton [check]='case à cocher' [text]='zone de saisie')
declare -A state_word=([checked]=cochée [unchecked]='non cochée')

# The fragments Orca must say when stop $1 gets the focus: its name, role,
# description and state, and the name of the panel it enters.
stop_fragments() {
    local i=$1
    printf '%s\n' "${stop_name[i]}" "${role_word[${stop_role[i]}]}" "${stop_description[i]}"
    [ -z "${stop_state[i]}" ] || printf '%s\n' "${state_word[${stop_state[i]}]}"
    ((check_groups == 0)) || [ -z "${group_of[${stop_object[i]}]-}" ] || printf '%s\n' "${group_of[${stop_object[i]}]}"
}
# Whether the panel's name is checked too. Once a box has been shown, Orca 43
# at times takes the next panel for one it never left: only the first round
# checks them.
check_groups=1

# Tabs on to the stop of the control named $1.
tab_to() {
    while [[ ${stop_object[focus]} != "$1" ]]; do
        tab_and_check
    done
}

# Presses the key $1 on the focused button once Orca is quiet (a box it
# opens is then announced), from a new mark.
press_quietly() {
    wait_quiet "$log"
    set_mark
    xdotool key "$1"
}

# --- The session --------------------------------------------------------------

# Chromium opens on the page. openbox leaves the window of a program that did
# not ask for the focus inactive: a click into the page, on its background,
# activates it and says the start prompt, which stands for the start-up
# dialog. Tab then reaches its first button, "Ouvrir un fichier...", which
# chooses the file.
expect_said "the page, by its title" "$title"
browser join
xdotool search --sync --onlyvisible --name ' - Chromium$' windowactivate --sync >/dev/null ||
    fail "no Chromium window to activate"
wait_quiet "$log"
set_mark
xdotool mousemove "${answered[0]}" "${answered[1]}" click 1
expect_said "the start prompt" "$prompt_title"
press_quietly Tab
browser focused OpenDialog1
browser pick tablatures.txt
press_quietly Return

# The main window: its first control in its panel, then the outcome of the
# prompt, which names the file, once.
expect_said "the main window" "$(stop_fragments 0 | head -1)" "tablatures.txt${status_of[opened]}"
wait_quiet "$log"
said_once "tablatures.txt${status_of[opened]}"

# Every stop, all the way round to the first one again.
for ((n = 0; n < ${#stop_name[@]}; n++)); do
    tab_and_check
done
check_groups=0

# A status change while the focus stays on "Nouvelle ligne...": spoken once.
tab_to Button9
press_quietly space
expect_said "the status after a new line" "${status_of[newline]}"
status_mark=$mark
tab_and_check
mark=$status_mark
said_once "${status_of[newline]}"

# "Quitter", then "Annuler": the box's question is spoken once.
tab_to Button6
press_quietly space
expect_said "the confirmation box" "$confirm_caption" "$confirm_question" "$confirm_ok"
wait_quiet "$log"
said_once "$confirm_question"
# Back in the window, the focus is where it was, and the status of the
# command before is not told again. (Orca 43 does not say the control again
# as Chromium gives it back: that is not checked.)
press_quietly Escape
wait_quiet "$log"
browser focused "${stop_object[focus]}"
! said_all "${status_of[newline]}" || fail "\"${status_of[newline]}\" was told again after the box"

# A write that fails as on a full disk: the error box, then the window, and
# the status the command set before the box, "Ecriture dans le fichier",
# once, after it.
browser fail tablatures.txt write QuotaExceededError
tab_to Button9
press_quietly space
expect_said "the error box" "$error_text"
wait_quiet "$log"
said_once "$error_text"
error_mark=$mark
press_quietly Return
expect_said "the status after the error box" "${status_of[writing]}"
wait_quiet "$log"
browser focused "${stop_object[focus]}"
mark=$error_mark
said_once "${status_of[writing]}"
echo "Orca spoke all ${#stop_name[@]} Tab stops of the page, its panels, the statuses and both boxes."
