#!/usr/bin/env bash
# "Confirmation", or the About box at its first showing, opens in the middle
# of the screen by its outer size, title bar and borders included, under a
# real window manager (openbox on a 1280 x 1024 Xvfb of this test's own),
# showing after showing.
#
# The probe opens the box SHOWINGS times, one after the other; each About box
# is made afresh, so that every showing is a first one. For each, this script
# finds the window through X, waits until openbox has framed it and the frame
# has kept still, reads the frame's rectangle, and answers the box as a
# person would: Escape for "Confirmation", Enter for the About box.
#
# Usage: centring-test.sh confirmation|about SHOWINGS PROBE [ARGUMENT...]
#   The probe is run as PROBE ARGUMENT... confirmation|about SHOWINGS. With
#   WINEPREFIX set, that prefix's Wine server is stopped at the end.
set -euo pipefail
# shellcheck source=../screenreader/session.sh
source "$(dirname "$0")/../screenreader/session.sh"

# The text $1 as the texts' oracle types it, once for every test.
oracle_text() {
    local text
    text=$(sed -n "s/^inline const std::string $1 = \"\(.*\)\";\$/\1/p" "$(dirname "$0")/../oracle/TextsOracle.h")
    [[ -n $text ]] || fail "no text $1 in tests/oracle/TextsOracle.h"
    printf '%s\n' "$text"
}

# The caption of the window $1 as its table in ui/layout types it (ASCII
# there, so no escape to read).
table_caption() {
    local caption
    caption=$(sed -n "s/^inline constexpr TWindow $1{\"[^\"]*\", \"[^\"]*\", \"\([^\"]*\)\".*/\1/p" \
        "$(dirname "$0")"/../../ui/layout/*Layout.h)
    [[ -n $caption && $caption != *\\* ]] || fail "no plain caption of $1 in ui/layout"
    printf '%s\n' "$caption"
}

# The pattern xdotool matches the whole title $1 with.
whole_title() {
    printf '^%s$\n' "$(printf '%s\n' "$1" | sed 's/[][\\.*^$+?(){}|]/\\&/g')"
}

box=$1 showings=$2
shift 2
case $box in
confirmation)
    caption=$(oracle_text ConfirmCaption)
    title=$(whole_title "$caption") answer=Escape name="\"$caption\""
    ;;
about) title=$(whole_title "$(table_caption AboutBoxWindow)") answer=Return name='About box' ;;
*) fail "no box '$box'" ;;
esac
for tool in Xvfb openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null || skip "missing $tool (bash scripts/deps.sh --tests installs it)"
done

screen_width=1280 screen_height=1024
work=$(mktemp -d)
finish() {
    end_session
    [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

start_display "$work" "${screen_width}x${screen_height}"
start "$@" "$box" "$showings"
probe=${session_pids[-1]}

# "width height left top" of the frame openbox drew around the window $1: the
# child of the root it hangs in (openbox draws its border inside it). Fails
# while the window hangs from the root itself, not yet framed.
frame_rect() {
    # awk reads to the end: xwininfo cut short by a closed pipe fails the pipe.
    xwininfo -root -tree | awk -v window="$1" '
        /^     0x/ { frame = $0; next }
        $1 == window && !found { found = frame }
        END {
            if (!found) exit 1
            match(found, /[0-9]+x[0-9]+[+-][0-9]+[+-][0-9]+/)
            split(substr(found, RSTART, RLENGTH), f, /[x+]/)
            print f[1], f[2], f[3], f[4]
        }'
}

shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The visible window titled $title; waits up to 20 s.
find_shown() {
    local found=
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$title" 2>/dev/null) && [[ -n $found ]] && break
        kill -0 "$probe" 2>/dev/null || fail "the probe ended before showing $name"
        sleep 0.1
    done
    [[ -n $found ]] ||
        fail "$name never showed; shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1 | tr '\n' '|')"
    printf '0x%x\n' "${found%%$'\n'*}"
}

# The frame of the window $1 once it is shown and its frame has kept still
# for three readings in a row.
settled_rect() {
    local window=$1 rect last='' still=0
    for _ in $(seq 200); do
        rect=$(frame_rect "$window") || rect=
        if [[ -n $rect && $rect == "$last" ]]; then
            ((still += 1))
            if ((still >= 2)) && shown "$window"; then
                echo "$rect"
                return
            fi
        else
            still=0
        fi
        last=$rect
        sleep 0.1
    done
    fail "$name never kept still in a frame (last: '$last')"
}

# Whether the rectangle "width height left top" stands in the middle of the
# screen, each coordinate raised to 0 if negative, within a pixel.
centred() {
    local width height left top
    read -r width height left top <<<"$1"
    local want_left=$(((screen_width - width) / 2)) want_top=$(((screen_height - height) / 2))
    ((want_left >= 0)) || want_left=0
    ((want_top >= 0)) || want_top=0
    local dx=$((left - want_left)) dy=$((top - want_top))
    ((dx <= 1 && dx >= -1 && dy <= 1 && dy >= -1))
}

off_centre=0
for ((i = 1; i <= showings; i++)); do
    window=$(find_shown)
    rect=$(settled_rect "$window")
    # A box found off-centre is read again, a second apart, up to five
    # times: a busy machine may hold a step of its showing for a while (Wine
    # 8.0 may show a box at its place but at a first, larger size for over a
    # second), but a box placed wrong stays where it opened.
    first=$rect
    for ((again = 5; again > 0; again--)); do
        ! centred "$rect" || break
        sleep 1
        rect=$(settled_rect "$window")
    done
    [[ $rect == "$first" ]] || ! centred "$rect" ||
        echo "$name $i of $showings: read as '$first' at first, then settled"
    read -r width height left top <<<"$rect"
    if centred "$rect"; then
        echo "$name $i of $showings: ($left, $top), ${width}x${height} outer, centred"
    else
        echo "FAIL: $name $i of $showings at ($left, $top), ${width}x${height} outer," \
            "not centred on ${screen_width}x${screen_height}"
        ((off_centre += 1))
    fi
    # The answer, again while the box stays (a key sent while openbox still
    # hands the focus over may be lost). The focus is asked of openbox, as a
    # person's click asks it: Wine 8.0 takes it only from the window manager, and
    # a focus set behind its back leaves the key to whichever window Wine
    # still holds active.
    for _ in $(seq 20); do
        timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool windowfocus "$window" key "$answer" 2>/dev/null || true
        for _ in $(seq 10); do
            shown "$window" || break 2
            sleep 0.05
        done
    done
    ! shown "$window" || fail "$name stayed open after $answer"
done

wait "$probe" || fail "the probe ended with code $?"
((off_centre == 0)) || fail "$name opened off-centre $off_centre times out of $showings"
echo "$name opened centred by its outer size $showings times out of $showings"
