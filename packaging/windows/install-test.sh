#!/usr/bin/env bash
# The installer under Wine as a person meets it, in a prefix and a home folder
# of its own:
#  1. through its pages, by the keyboard: the licence page shows the CC0 text
#     as paragraphs its box wraps, not as lines cut at 80 columns; the last
#     page starts Strumo, whose file dialog opens in the user's Documents,
#     where a bare name typed in it lands;
#  2. the program, its Start-menu shortcut and its uninstall entry are in
#     place for the current user; the shortcut's target, started in the
#     shortcut's own working folder, asks for its file there too, and a bare
#     name lands in Documents again;
#  3. the uninstaller, run in place (_?=), then the removal of itself that _?=
#     leaves to its caller, leave nothing behind but the tablatures.
# Usage: install-test.sh SETUP.EXE PRODUCT WINDOW_TEXT.EXE   (on an X display)
set -euo pipefail
# A step that fails says so: the test's output is all a failing run leaves.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" ended with $?" >&2' ERR
setup=$(realpath "$1") product=$2 window_text=$(realpath "$3")
work=$(mktemp -d)
# Wine links the prefix's Documents to $HOME: a home of its own keeps the
# test's files out of the real one.
export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Wine's helpers keep the output they start with: /dev/null, not the caller's pipe.
mkdir -p "$HOME" "$WINEPREFIX"
wineserver -p120 >/dev/null 2>&1 || true
wine wineboot --init >/dev/null 2>&1
# The display has no window manager, so the test gives the focus itself
# (`press`). By default Wine 8.0 takes the focus only from a window manager's
# request and leaves its own active window as it was: a key then goes to
# whichever window Wine still holds active, and Enter never reaches the
# installer (seen with another window of the session active). Here Wine
# follows the focus given.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /d N /f >/dev/null 2>&1
# The user wineboot made: the one folder of drive_c/users besides Public.
user=
for entry in "$WINEPREFIX"/drive_c/users/*/; do
    entry=$(basename "$entry")
    [[ $entry == Public || $entry == '*' ]] || { user=$entry; break; }
done
[[ -n $user ]] || fail "wineboot made no user folder in $WINEPREFIX/drive_c/users"
home=$WINEPREFIX/drive_c/users/$user
documents=$home/Documents
folder=$home/AppData/Local/Programs/$product
folder_windows="C:\\users\\$user\\AppData\\Local\\Programs\\$product"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
dialog='Selectionne le fichier'
# What a person's files are, leaving out Wine's own scratch and the folder of
# per-user programs, which is the system's (FOLDERID_UserProgramFiles): made
# by the first per-user install, no uninstaller removes it.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find -L users -path '*/Temp' -prune -o -path '*/AppData/Local/Programs' -o -print |
        sort)
}
registered() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }

# The id of a window shown whose caption matches $1 and that is not among $2...
shown_window() {
    local pattern=$1 id
    shift
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
# Makes the window WINDOW the one keys go to. With no window manager, the
# focus is given, not asked for, and Wine makes a window active when the
# focus comes to it (UseTakeFocus, above). Focus already there brings no
# such change while Wine may hold another window active (checked: Notepad
# opened beside the installer takes Wine's keys, the focus of X staying on
# the installer): the focus goes to the root first, then comes.
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
take_focus() { xdotool windowfocus --sync "$root" && xdotool windowfocus --sync "$1"; }
# Presses KEY in the window WINDOW, as a person's key.
press() { take_focus "$1" && xdotool key "$2"; }
# The texts of the controls of class $2 in the window whose caption starts with $1.
texts() { { wine "$window_text" "$1" "$2" 2>/dev/null || true; } | tr -d '\r'; }
# The buttons of the window titled $1, on one line, for a failure's message.
buttons_of() { texts "$1" Button | paste -sd '|'; }

# Answers Strumo's file dialog as a guitarist would: a bare name, then yes to
# the create prompt; checks that the file lands, with its banner, in
# Documents and nowhere else, then ends Strumo.
bare_name_lands_in_documents() {
    local name=$1 box prompt
    box=$(shown_window "$dialog") || fail "no file dialog ($2)"
    take_focus "$box"
    xdotool type --delay 20 "$name"
    xdotool key Return
    prompt=$(shown_window "$dialog" "$box") || fail "no create prompt for $name ($2)"
    press "$prompt" Return
    for _ in $(seq 300); do
        [[ ! -s $documents/$name ]] || break
        sleep 0.1
    done
    [[ -s $documents/$name ]] ||
        fail "$name, typed in the dialog $2, is not in Documents: $(cd "$WINEPREFIX" && find . -name "$name")"
    grep -q "Tablatures par" "$documents/$name" || fail "$name has no banner line"
    # The main window then shows, and says which file it opened.
    local opened="C:\\users\\$user\\Documents\\$name ouvert"
    for _ in $(seq 300); do
        ! texts "$product " Edit | grep -qxF "$opened" || break
        sleep 0.1
    done
    texts "$product " Edit | grep -qxF "$opened" || fail "the main window does not say \"$opened\" ($2)"
    echo "$2: a bare name lands in Documents"
    wine taskkill /f /im strumo.exe >/dev/null 2>&1 || true
    # taskkill returns before the program has gone: its main window goes with it.
    local deadline=$((SECONDS + 30))
    while xdotool search --name "^$product " >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "Strumo, killed, still shows its window ($2)"
        sleep 0.1
    done
}

snapshot >"$work/before"

# Answers the installer's page whose button reads $1 ("&Suivant >") with
# Enter, once that button shows, then waits for the next page. A key pressed
# while the window is still building its page may be lost: the key goes
# again while the same page stays. No other page has that button, so a
# repeated key never skips one.
next_page() {
    local button=$1 deadline
    deadline=$((SECONDS + 60))
    until texts "$caption" Button | grep -qxF "$button"; do
        ((SECONDS < deadline)) ||
            fail "no installer page with the button \"$button\"; its buttons: $(buttons_of "$caption")"
        sleep 0.1
    done
    while ((SECONDS < deadline)); do
        press "$installer" Return
        for _ in $(seq 10); do
            texts "$caption" Button | grep -qxF "$button" || return 0
            sleep 0.2
        done
    done
    fail "Enter does not leave the installer page with the button \"$button\"; its buttons: $(buttons_of "$caption")"
}

# 1. Through the installer's pages, each answered by Enter: welcome, licence
# ("J'accepte"), folder ("Installer"), then the last page, "Fermer" with
# "Lancer" ticked.
wine "$setup" >/dev/null 2>&1 &
caption="Installation de $product"
installer=$(shown_window "^$caption") || fail "the installer shows no window"
next_page "&Suivant >"
for _ in $(seq 300); do
    licence=$(texts "$caption" RichEdit20W)
    [[ -z $licence ]] || break
    sleep 0.1
done
[[ -n $licence ]] || fail "no licence page"
grep -q "AND DOES NOT PROVIDE LEGAL SERVICES\." <<<"$licence" || fail "the licence page cuts its first paragraph"
# Lines follow one another only as list items ("ii.", "b."); any other line
# after a line of text is one cut in a paragraph.
cut=$(awk 'previous != "" && $0 != "" && $0 !~ /^ *([ivx]+|[a-z])\. / { print; exit } { previous = $0 }' \
    <<<"$licence")
[[ -z $cut ]] || fail "the licence page cuts a paragraph before: $cut"
echo "the licence page shows its paragraphs whole"
next_page "J'a&ccepte"
next_page "&Installer"
for _ in $(seq 300); do
    ! texts "$caption" Button | grep -q "^Lancer " || break
    sleep 0.1
done
texts "$caption" Button | grep -q "^Lancer " || fail "no last page with Strumo to start"
press "$installer" Return
bare_name_lands_in_documents "depuis-l-installateur.txt" "from the installer's last page"

# 2. What is installed, and the Start-menu shortcut.
for file in strumo.exe desinstaller.exe LICENCE.txt LISEZMOI.txt; do
    [[ -f $folder/$file ]] || fail "not installed: $file"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut $product.lnk"
registered DisplayName "$product" || fail "no uninstall entry"
registered UninstallString desinstaller.exe || fail "the uninstall entry has no uninstaller"
registered DisplayVersion . || fail "the uninstall entry has no version"
echo "installed for $user in $folder_windows"
wine start /unix "$shortcut" >/dev/null 2>&1
bare_name_lands_in_documents "depuis-le-menu.txt" "from the Start-menu shortcut"

# 3. Uninstalled, nothing is left but the tablatures.
# The uninstaller runs in a Wine session of its own, as after a restart, not
# in the one the steps above leave winding down: taskkill returns before
# Strumo has gone, and Wine closes the desktop a second after its last program
# has left it, refusing it to any program started from then on. The earlier
# steps' server, with every program of theirs, is stopped and waited for.
wineserver -k 2>/dev/null || true
timeout 30 wineserver -w || fail "the Wine session of the steps before the uninstall did not end"
wineserver -p120 >/dev/null 2>&1 || true
# Its errors, and Wine's, kept in a file (not a pipe a helper of Wine's would
# hold open), for the failure's message; a hang is named too.
status=0
WINEDEBUG=fixme-all timeout 60 wine "$folder_windows\\desinstaller.exe" /S "_?=$folder_windows" \
    >/dev/null 2>"$work/uninstall.err" || status=$?
((status != 124)) || fail "the uninstaller was still running after a minute: $(cat "$work/uninstall.err")"
((status == 0)) || fail "the uninstaller failed (status $status): $(cat "$work/uninstall.err");" \
    "left in $folder_windows: $(find "$folder" -mindepth 1 -printf '%f ')"
# Run in place, the uninstaller cannot delete itself: its caller does.
rm -f "$folder/desinstaller.exe"
rmdir "$folder" || fail "left in the install folder: $(ls "$folder")"
! registered DisplayName "$product" || fail "the uninstall entry is still there"
rm "$documents/depuis-l-installateur.txt" "$documents/depuis-le-menu.txt"
snapshot >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
    cat "$work/left" >&2
    fail "the uninstall left files behind"
fi
echo "uninstalled: nothing left behind"
